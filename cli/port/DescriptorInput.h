#pragma once

#include <streambuf>
#include <vector>

namespace tolm {

// Input from a file descriptor as it comes: a read gives what one read(2) gives, so a row that
// has arrived is read at once, and whether more is already waiting can be asked without waiting.
class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int descriptor);

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char_type* to, std::streamsize count) override;
  // The bytes that can be read without waiting; 0 where that is not known.
  std::streamsize showmanyc() override;

 private:
  std::streamsize readOnce(char* to, std::size_t count);

  int descriptor_;
  std::vector<char> buffer_;
};

}  // namespace tolm
