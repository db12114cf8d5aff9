#pragma once

#include <string>
#include <utility>

#include "structures/Failure.h"
#include "structures/NumberText.h"

namespace tolm {

// Why a problem has no design: a Failure of kind OutsideModel with the reason in words.
[[noreturn]] inline void refuseDesign(std::string reason) {
  throw Failure(FailureKind::OutsideModel, std::move(reason));
}

// A figure in a reason, as the values file would write it in single precision.
inline std::string reasonNumber(double value) {
  return freeNumberText(static_cast<float>(value));
}

}  // namespace tolm
