#include "structures/Failure.h"

#include <utility>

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
    case FailureKind::OutsideModel:
      return "Outside the model";
  }
  return "Unknown failure";
}

Failure::Failure(FailureKind kind, std::string detail)
    : kind_(kind), detail_(std::move(detail)), message_(failureName(kind)) {
  if (!detail_.empty()) message_ += ": " + detail_;
}

const char* Failure::what() const noexcept {
  return message_.c_str();
}

std::string failureText(const Failure& failure, FailureWording wording) {
  const std::string& detail = failure.detail();
  if (wording == FailureWording::Reason) return detail.empty() ? failure.what() : detail;
  switch (failure.kind()) {
    case FailureKind::OutsideModel:
      if (!detail.empty()) return detail;
      break;
    case FailureKind::IllegalFunctionCall:
      return "the formula cannot take these inputs" + (detail.empty() ? "" : ": " + detail);
    case FailureKind::Overflow:
      return "the result is beyond 3.4E+38, the largest single-precision number";
    case FailureKind::DivisionByZero:
      return "the formula divides by zero for these inputs";
    default:
      break;
  }
  return failure.what();
}

}  // namespace tolm
