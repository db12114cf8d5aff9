#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

// Reads CSV one record at a time: fields separated by commas, records by line ends (LF or CR LF),
// a field in double quotes may hold commas, line ends and doubled quotes. It holds no more than
// one block of input and the record being read, so memory stays flat however long the input.
class CsvReader {
 public:
  // The longest record it takes.
  static constexpr std::size_t maxRecordBytes = std::size_t{1} << 20;

  // beforeWait, when given, is called whenever reading on could wait for more input.
  explicit CsvReader(std::istream& in, std::function<void()> beforeWait = {});

  // Reads the next record, passing over blank lines and a byte-order mark before the first; false
  // at the end of the input. A record longer than maxRecordBytes is passed over to its end and
  // comes back with no fields and the problem said.
  bool next();

  // The line the record starts on, counted from 1.
  std::size_t line() const { return line_; }
  std::size_t size() const { return fields_.size(); }
  // Field i as written, quotes and all.
  std::string_view raw(std::size_t i) const;
  // Field i's text: without its quotes, doubled quotes made single (kept in scratch when needed).
  std::string_view text(std::size_t i, std::string& scratch) const;
  // The whole record as written, without its line end.
  std::string_view record() const { return {buffer_.data() + recordStart_, recordLength_}; }
  // What is wrong with the record's quotes, or empty.
  const std::string& problem() const { return problem_; }

 private:
  struct Field {
    std::size_t start, length;  // from the record's start
    bool quoted;
  };
  // Parses a whole record from begin_, or returns false when the block ends inside it.
  bool parseRecord();
  bool fill();
  // Passes over the record that starts at begin_, reading on to its end.
  void skipRecord();

  std::istream& in_;
  std::function<void()> beforeWait_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // the unread part of the block
  bool atEnd_ = false;
  bool started_ = false;
  std::size_t recordStart_ = 0, recordLength_ = 0;
  std::vector<Field> fields_;
  std::string problem_;
  std::size_t line_ = 0, nextLine_ = 1, linesInRecord_ = 0;
};

}  // namespace tolm
