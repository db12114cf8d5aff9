#include "cli/batch/CsvReader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace tolm {

namespace {
constexpr std::size_t blockBytes = 64 * 1024;
}  // namespace

CsvReader::CsvReader(std::istream& in, std::function<void()> beforeWait)
    : in_(in), beforeWait_(std::move(beforeWait)), buffer_(blockBytes) {}

std::string_view CsvReader::raw(std::size_t i) const {
  const Field& field = fields_[i];
  return {buffer_.data() + recordStart_ + field.start, field.length};
}

std::string_view CsvReader::text(std::size_t i, std::string& scratch) const {
  std::string_view raw = this->raw(i);
  if (!fields_[i].quoted) return raw;
  raw.remove_prefix(1);
  if (raw.ends_with('"')) raw.remove_suffix(1);
  if (raw.find('"') == raw.npos) return raw;
  scratch.clear();
  for (std::size_t k = 0; k < raw.size(); ++k) {
    scratch += raw[k];
    if (raw[k] == '"' && k + 1 < raw.size() && raw[k + 1] == '"') ++k;
  }
  return scratch;
}

bool CsvReader::fill() {
  if (atEnd_) return false;
  // Keeps the unread part, moved to the front, and makes room for another block.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (buffer_.size() - end_ < blockBytes / 2) buffer_.resize(buffer_.size() * 2);
  std::streambuf* const input = in_.rdbuf();
  if (beforeWait_ && (input == nullptr || input->in_avail() <= 0)) beforeWait_();
  const std::streamsize got =
      input == nullptr ? 0
                       : input->sgetn(buffer_.data() + end_,
                                      static_cast<std::streamsize>(buffer_.size() - end_));
  if (got <= 0) atEnd_ = true;
  end_ += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
  return true;
}

void CsvReader::skipRecord() {
  // The parser's states, without keeping the text: a quote opens a field only at its start.
  enum class State { FieldStart, Unquoted, Quoted, AfterQuote } state = State::FieldStart;
  linesInRecord_ = 0;
  for (;;) {
    for (; begin_ < end_; ++begin_) {
      const char c = buffer_[begin_];
      if (c == '\n') {
        if (state != State::Quoted) {
          ++begin_;
          return;
        }
        ++linesInRecord_;
      } else if (state == State::Quoted) {
        if (c == '"') state = State::AfterQuote;
      } else if (c == ',') {
        state = State::FieldStart;
      } else if (c == '"' && (state == State::FieldStart || state == State::AfterQuote)) {
        state = State::Quoted;
      } else {
        state = State::Unquoted;
      }
    }
    begin_ = end_ = 0;
    if (!fill() || end_ == 0) return;
  }
}

bool CsvReader::next() {
  if (!started_) {
    // A spreadsheet's "CSV UTF-8" starts with a byte-order mark.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    while (end_ - begin_ < byteOrderMark.size() && fill()) {
    }
    if (std::string_view(buffer_.data() + begin_, end_ - begin_).starts_with(byteOrderMark))
      begin_ += byteOrderMark.size();
    started_ = true;
  }
  for (;;) {
    bool parsed = false;
    while (!(parsed = parseRecord()) && end_ - begin_ <= maxRecordBytes)
      if (!fill()) return false;
    if (!parsed) skipRecord();
    if (!parsed || recordLength_ > maxRecordBytes) {
      fields_.clear();
      recordStart_ = begin_;
      recordLength_ = 0;
      problem_ = "a record longer than " + std::to_string(maxRecordBytes) + " bytes";
      line_ = nextLine_;
      nextLine_ += 1 + linesInRecord_;
      return true;
    }
    line_ = nextLine_;
    nextLine_ += 1 + linesInRecord_;
    const bool blank = recordLength_ == 0 && fields_.size() == 1 && !fields_[0].quoted;
    if (!blank) return true;
  }
}

bool CsvReader::parseRecord() {
  const char* const data = buffer_.data();
  std::size_t p = begin_;
  if (p == end_) return false;  // at the end of the input, or more is needed
  fields_.clear();
  problem_.clear();
  linesInRecord_ = 0;
  for (;;) {
    Field field{p - begin_, 0, p < end_ && data[p] == '"'};
    if (field.quoted) {
      ++p;
      for (;;) {
        const void* quote = std::memchr(data + p, '"', end_ - p);
        const std::size_t close =
            quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - data) : end_;
        if (close == end_ || (close + 1 == end_ && !atEnd_)) {
          if (!atEnd_) return false;
          linesInRecord_ += static_cast<std::size_t>(std::count(data + p, data + end_, '\n'));
          problem_ = "a quoted field is not closed";
          p = end_;
          break;
        }
        linesInRecord_ += static_cast<std::size_t>(std::count(data + p, data + close, '\n'));
        p = close + 1;
        if (p < end_ && data[p] == '"') {
          ++p;
          continue;
        }
        break;
      }
    }
    const std::size_t textEnd = p;
    while (p < end_ && data[p] != ',' && data[p] != '\n') ++p;
    if (p == end_ && !atEnd_) return false;
    const bool recordEnds = p == end_ || data[p] == '\n';
    std::size_t fieldEnd = p;
    if (recordEnds && fieldEnd > textEnd && data[fieldEnd - 1] == '\r') --fieldEnd;
    if (field.quoted && fieldEnd != textEnd && problem_.empty())
      problem_ = "text after a closing quote";
    field.length = fieldEnd - begin_ - field.start;
    fields_.push_back(field);
    if (recordEnds) {
      recordStart_ = begin_;
      recordLength_ = fieldEnd - begin_;
      begin_ = p < end_ ? p + 1 : p;
      return true;
    }
    ++p;  // the comma
    if (p == end_ && !atEnd_) return false;
  }
}

}  // namespace tolm
