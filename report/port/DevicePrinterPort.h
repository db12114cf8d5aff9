#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "report/PrinterPort.h"

namespace tolm {

// A printer device file: the first parallel printer /dev/lp0 unless another path is given (a USB
// printer, or a plain file or named pipe the report is appended to).
class DevicePrinterPort : public PrinterPort {
 public:
  static constexpr const char* defaultPath = "/dev/lp0";
  // How long a byte may wait for the printer to take it before the write fails as a time-out.
  static constexpr std::chrono::milliseconds defaultTimeout{30'000};

  explicit DevicePrinterPort(std::string path = defaultPath,
                             std::chrono::milliseconds timeout = defaultTimeout);
  ~DevicePrinterPort() override;
  DevicePrinterPort(const DevicePrinterPort&) = delete;
  DevicePrinterPort& operator=(const DevicePrinterPort&) = delete;

  // Why a path can never take a report, known before anything is printed: it names a directory,
  // or the directory it would be in does not exist. Nothing otherwise (a path that cannot be
  // written now may be later).
  static std::optional<std::string> unusablePath(const std::string& path);

  bool isOpen() const override { return fd_ >= 0; }
  void open() override;
  void writeByte(std::uint8_t byte) override;

 private:
  [[noreturn]] void fail(int error) const;

  std::string path_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  bool characterDevice_ = false;
};

}  // namespace tolm
