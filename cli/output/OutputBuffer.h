#pragma once

#include <ostream>
#include <string>

namespace tolm {

// Collects output text and writes it to the stream in large blocks.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::ostream& out) : out_(out) { text_.reserve(2 * blockBytes); }
  ~OutputBuffer() { flush(); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // The text to append to; call written() after each record.
  std::string& text() { return text_; }
  void written() {
    if (text_.size() >= blockBytes) flush();
  }
  void flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    out_.flush();
    text_.clear();
  }

 private:
  static constexpr std::size_t blockBytes = 64 * 1024;
  std::ostream& out_;
  std::string text_;
};

}  // namespace tolm
