#include "report/port/DevicePrinterPort.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "report/port/BrokenPipeGuard.h"
#include "report/port/PrinterStatus.h"
#include "structures/Failure.h"

namespace tolm {

namespace {

using Clock = std::chrono::steady_clock;

// A missing path is created as a file to append to, but never inside /dev: a printer that is
// not plugged in must fail, not leave a plain file where its device node belongs.
bool mayCreate(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) parent = ".";
  std::error_code error;
  const std::string directory = std::filesystem::canonical(parent, error).string();
  if (error) return false;
  return directory != "/dev" && directory.rfind("/dev/", 0) != 0;
}

int openPath(const std::string& path) {
  constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags);
  if (fd < 0 && errno == ENOENT && mayCreate(path)) {
    // O_EXCL: a dangling link is not followed to create its target.
    fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), flags);
  }
  return fd;
}

std::optional<int> printerStatus(int fd) {
  int status = 0;
  if (::ioctl(fd, LPGETSTATUS, &status) != 0) return std::nullopt;
  return status;
}

// One write of one byte. A reader of a named pipe that has gone away must fail the write, not end
// the program with SIGPIPE.
ssize_t writeOneByte(int fd, std::uint8_t byte, int& error) {
  BrokenPipeGuard guard;
  const ssize_t written = ::write(fd, &byte, 1);
  error = errno;
  return written;
}

int millisecondsUntil(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

DevicePrinterPort::DevicePrinterPort(std::string path, std::chrono::milliseconds timeout)
    : path_(std::move(path)), timeout_(timeout) {}

DevicePrinterPort::~DevicePrinterPort() {
  if (fd_ < 0) return;
  // A USB printer's driver drops the bytes still in flight when its device is closed; a printer
  // is told from other devices by its answer to a status query.
  if (printerStatus(fd_)) {
    pollfd ready{fd_, POLLOUT, 0};
    const auto deadline = Clock::now() + timeout_;
    while (::poll(&ready, 1, millisecondsUntil(deadline)) < 0 && errno == EINTR) {
    }
  }
  ::close(fd_);
}

std::optional<std::string> DevicePrinterPort::unusablePath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(path, error)) return path + " is a directory";
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return std::nullopt;
  const fs::file_status status = fs::status(parent, error);
  if (status.type() == fs::file_type::not_found)
    return "the directory " + parent.string() + " does not exist";
  if (!error && !fs::is_directory(status)) return parent.string() + " is not a directory";
  return std::nullopt;
}

void DevicePrinterPort::open() {
  if (fd_ >= 0) return;
  const int fd = openPath(path_);
  if (fd < 0) throw Failure(FailureKind::DeviceUnavailable);

  struct stat info {};
  bool usable = ::fstat(fd, &info) == 0 &&
                (S_ISCHR(info.st_mode) || S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode));
  if (usable && S_ISCHR(info.st_mode) && ::isatty(fd)) {
    // Raw mode, so that every byte reaches the printer unchanged.
    termios mode{};
    usable = ::tcgetattr(fd, &mode) == 0;
    if (usable) {
      ::cfmakeraw(&mode);
      usable = ::tcsetattr(fd, TCSANOW, &mode) == 0;
    }
  }
  if (!usable) {
    ::close(fd);
    throw Failure(FailureKind::DeviceUnavailable);
  }
  fd_ = fd;
  characterDevice_ = S_ISCHR(info.st_mode);
}

void DevicePrinterPort::writeByte(std::uint8_t byte) {
  if (fd_ < 0) throw Failure(FailureKind::DeviceUnavailable);
  const auto deadline = Clock::now() + timeout_;
  bool readyButRefused = false;
  for (;;) {
    int error = 0;
    const ssize_t written = writeOneByte(fd_, byte, error);
    if (written == 1) return;
    if (written < 0 && error == EINTR) continue;
    if (written < 0 && error != EAGAIN) fail(error);

    // The printer has not taken the byte yet: fail at once on a condition it reports, else wait.
    if (auto status = printerStatus(fd_)) {
      if (auto condition = printerCondition(*status)) throw Failure(*condition);
    }
    if (Clock::now() >= deadline) fail(EAGAIN);
    if (readyButRefused) {
      // The parallel port driver cannot be polled: it always answers ready. Don't spin on it.
      ::poll(nullptr, 0, 10);
    }
    pollfd ready{fd_, POLLOUT, 0};
    const int answer = ::poll(&ready, 1, millisecondsUntil(deadline));
    readyButRefused = answer > 0;
  }
}

void DevicePrinterPort::fail(int error) const {
  if (auto status = printerStatus(fd_)) {
    if (auto condition = printerCondition(*status)) throw Failure(*condition);
  }
  throw Failure(writeFailureKind(error, characterDevice_));
}

}  // namespace tolm
