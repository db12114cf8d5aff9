#include "cli/batch/CsvReader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "cli/args/UsageError.h"

namespace tolm {

namespace {
constexpr std::size_t blockBytes = 64 * 1024;
}  // namespace

CsvReader::CsvReader(std::istream& in) : in_(in), buffer_(blockBytes) {}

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

UsageError CsvReader::recordTooLong() const {
  return UsageError("line " + std::to_string(nextLine_) + ": a record longer than " +
                    std::to_string(maxRecordBytes) + " bytes");
}

bool CsvReader::fill() {
  if (atEnd_) return false;
  // Keeps the unread part, moved to the front, and makes room for another block.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  // What is left unread is the start of one record.
  if (end_ > maxRecordBytes) throw recordTooLong();
  if (buffer_.size() - end_ < blockBytes / 2) buffer_.resize(buffer_.size() * 2);
  const std::streamsize got =
      in_.rdbuf() == nullptr
          ? 0
          : in_.rdbuf()->sgetn(buffer_.data() + end_,
                               static_cast<std::streamsize>(buffer_.size() - end_));
  if (got <= 0) atEnd_ = true;
  end_ += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
  return true;
}

bool CsvReader::next() {
  for (;;) {
    while (!parseRecord())
      if (!fill()) return false;
    if (recordLength_ > maxRecordBytes) throw recordTooLong();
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
