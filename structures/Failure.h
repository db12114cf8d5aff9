#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tolm {

// The kinds of failure an operation can end in. The full-screen calculator shows none: every
// failure abandons the operation in progress and the main screen is rebuilt. The subcommands name
// it in one line, with the detail where there is one.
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
  OutsideModel,  // inputs a method cannot describe, such as turns that do not fit
};

// The name of a kind, such as "Device timeout" or "Input past end of file".
std::string_view failureName(FailureKind kind);

class Failure : public std::exception {
 public:
  explicit Failure(FailureKind kind, std::string detail = {});
  FailureKind kind() const { return kind_; }
  // What went wrong in words, such as "the turns do not fit inside Do"; may be empty.
  const std::string& detail() const { return detail_; }
  // The kind's name, followed by ": " and the detail when there is one.
  const char* what() const noexcept override;

 private:
  FailureKind kind_;
  std::string detail_;
  std::string message_;
};

// How a front end words a failure. For users: what went wrong, a method's own reason where it
// gives one ("the turns do not fit inside Do"), else what a calculation could not do ("the formula
// divides by zero for these inputs"); the kind's name stays with the screen's error trap. By its
// reason alone where what is shown already says what failed (the accurate line), a failure
// without a reason named by its kind.
enum class FailureWording { ForUsers, Reason };

// The one way a failure is shown in words.
std::string failureText(const Failure& failure, FailureWording wording);

// Thrown to end the program: after the values are saved, or on Ctrl+C at a prompt.
// It is not a Failure, so the error trap lets it pass to the start-up code.
struct ProgramEnd {};

}  // namespace tolm
