#pragma once

#include <chrono>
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
