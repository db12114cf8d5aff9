#pragma once

#include <cstdint>

namespace tolm {

// The printer device. Each call blocks until the printer has taken the byte or fails; failures
// are thrown as Failure with the printer's condition ("Device unavailable", "Device timeout",
// "Out of paper", "Device fault", "Device I/O error").
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool isOpen() const = 0;
  // Opens the device; on failure it stays closed and throws.
  virtual void open() = 0;
  virtual void writeByte(std::uint8_t byte) = 0;
};

}  // namespace tolm
