#include "structures/FailureWords.h"

namespace tolm {

std::string failureWords(const Failure& failure) {
  const std::string& detail = failure.detail();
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
