#include "tests/support/FakePrinterPort.h"

namespace tolm::testing {

void FakePrinterPort::open() {
  ++opens;
  if (!present) throw Failure(FailureKind::DeviceUnavailable);
  open_ = true;
}

void FakePrinterPort::writeByte(std::uint8_t byte) {
  if (failAtByte && writes_ == *failAtByte) {
    failAtByte.reset();
    throw Failure(failure);
  }
  ++writes_;
  printed.push_back(static_cast<char>(byte));
}

}  // namespace tolm::testing
