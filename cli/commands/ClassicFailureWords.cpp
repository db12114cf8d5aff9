#include "cli/commands/ClassicFailureWords.h"

#include "accurate/StructureInductance.h"

namespace tolm {

std::string classicFailureWords(StructureId structure, const accurate::AccurateInputs& inputs,
                                const Failure& failure) {
  // A logarithm, a square root or a division that cannot be taken comes of an input that is not
  // positive; an overflow of inputs too large for single precision.
  if (failure.kind() == FailureKind::Overflow)
    return failureText(failure, FailureWording::ForUsers);
  try {
    accurate::structureInductance(structure, inputs);
  } catch (const Failure& reason) {
    if (reason.kind() == FailureKind::OutsideModel && !reason.detail().empty())
      return reason.detail();
  }
  return failureText(failure, FailureWording::ForUsers);
}

}  // namespace tolm
