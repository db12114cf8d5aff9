#include "console/Failure.h"

namespace tolm {

std::string_view failureName(FailureKind kind) {
  switch (kind) {
    case FailureKind::IllegalFunctionCall:
      return "Illegal function call";
    case FailureKind::Overflow:
      return "Overflow";
    case FailureKind::DivisionByZero:
      return "Division by zero";
    case FailureKind::TypeMismatch:
      return "Type mismatch";
    case FailureKind::InputPastEndOfFile:
      return "Input past end of file";
    case FailureKind::FileNotFound:
      return "File not found";
    case FailureKind::PathFileAccessError:
      return "Path/File access error";
    case FailureKind::DiskFull:
      return "Disk full";
    case FailureKind::DeviceUnavailable:
      return "Device unavailable";
    case FailureKind::DeviceTimeout:
      return "Device timeout";
    case FailureKind::OutOfPaper:
      return "Out of paper";
    case FailureKind::DeviceFault:
      return "Device fault";
    case FailureKind::DeviceIoError:
      return "Device I/O error";
  }
  return "Unknown failure";
}

const char* Failure::what() const noexcept {
  return failureName(kind_).data();
}

}  // namespace tolm
