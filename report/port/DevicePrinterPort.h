#pragma once

#include <string>

#include "report/PrinterPort.h"

namespace tolm {

// A printer device file: the first parallel printer /dev/lp0 unless another path is given (a USB
// printer, or a plain file or named pipe the report is appended to).
class DevicePrinterPort : public PrinterPort {
 public:
  static constexpr const char* defaultPath = "/dev/lp0";

  explicit DevicePrinterPort(std::string path = defaultPath);
  ~DevicePrinterPort() override;
  DevicePrinterPort(const DevicePrinterPort&) = delete;
  DevicePrinterPort& operator=(const DevicePrinterPort&) = delete;

  bool isOpen() const override { return fd_ >= 0; }
  void open() override;
  void writeByte(std::uint8_t byte) override;

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace tolm
