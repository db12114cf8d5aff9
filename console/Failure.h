#pragma once

#include <exception>
#include <string_view>

namespace tolm {

// The kinds of failure an operation can end in. None is ever shown to the user: every failure
// abandons the operation in progress and the main screen is rebuilt.
enum class FailureKind {
  IllegalFunctionCall,  // an argument out of range, a logarithm or square root that cannot be taken
  Overflow,             // a result beyond the single-precision range
  DivisionByZero,
  TypeMismatch,
  InputPastEndOfFile,
  FileNotFound,
  PathFileAccessError,
  DiskFull,
  DeviceUnavailable,
  DeviceTimeout,
  OutOfPaper,
  DeviceFault,
  DeviceIoError,
};

// The name of a kind, such as "Device timeout" or "Input past end of file".
std::string_view failureName(FailureKind kind);

class Failure : public std::exception {
 public:
  explicit Failure(FailureKind kind) : kind_(kind) {}
  FailureKind kind() const { return kind_; }
  const char* what() const noexcept override;

 private:
  FailureKind kind_;
};

// Thrown to end the program: after the values are saved, or on Ctrl+C at a prompt.
// It is not a Failure, so the error trap lets it pass to the start-up code.
struct ProgramEnd {};

}  // namespace tolm
