// Placeholder printer device and clock until the port is built.
#include "console/Failure.h"
#include "report/port/DevicePrinterPort.h"
#include "report/port/SystemClock.h"

namespace tolm {

DevicePrinterPort::DevicePrinterPort(std::string path) : path_(std::move(path)) {}
DevicePrinterPort::~DevicePrinterPort() = default;
void DevicePrinterPort::open() { throw Failure(FailureKind::DeviceUnavailable); }
void DevicePrinterPort::writeByte(std::uint8_t) { throw Failure(FailureKind::DeviceUnavailable); }
std::string SystemClock::dateText() { return "01-01-2000"; }
TimeOfDay SystemClock::timeOfDay() { return {}; }

}  // namespace tolm
