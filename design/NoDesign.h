#pragma once

#include <string>
#include <utility>

#include "structures/Failure.h"
#include "structures/ReadableNumber.h"

namespace tolm {

// Why a problem has no design: a Failure of kind OutsideModel with the reason in words.
[[noreturn]] inline void refuseDesign(std::string reason) {
  throw Failure(FailureKind::OutsideModel, std::move(reason));
}

// A figure in a reason, as people write it: the seven digits single precision holds, a zero
// before the point.
inline std::string reasonNumber(double value) {
  return readableFigure(value);
}

}  // namespace tolm
