#include "cli/port/DescriptorInput.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tolm {

namespace {
constexpr std::size_t blockBytes = 64 * 1024;
}  // namespace

DescriptorInput::DescriptorInput(int descriptor) : descriptor_(descriptor), buffer_(blockBytes) {}

std::streamsize DescriptorInput::readOnce(char* to, std::size_t count) {
  for (;;) {
    const ssize_t got = ::read(descriptor_, to, count);
    if (got >= 0) return got;
    if (errno != EINTR) return 0;  // an input that cannot be read ends there
  }
}

DescriptorInput::int_type DescriptorInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::streamsize got = readOnce(buffer_.data(), buffer_.size());
  if (got <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(*gptr());
}

std::streamsize DescriptorInput::xsgetn(char_type* to, std::streamsize count) {
  if (count <= 0) return 0;
  const std::streamsize buffered = egptr() - gptr();
  if (buffered > 0) {
    const std::streamsize taken = std::min(buffered, count);
    std::memcpy(to, gptr(), static_cast<std::size_t>(taken));
    gbump(static_cast<int>(taken));
    return taken;
  }
  return readOnce(to, static_cast<std::size_t>(count));
}

std::streamsize DescriptorInput::showmanyc() {
  int waiting = 0;
  if (::ioctl(descriptor_, FIONREAD, &waiting) != 0) return 0;
  return waiting;
}

}  // namespace tolm
