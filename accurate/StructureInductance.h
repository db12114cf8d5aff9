#pragma once

#include "accurate/AccurateInputs.h"
#include "accurate/Inductance.h"
#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm::accurate {

// The structure's accurate inductance from its inputs as they were entered: a guard value the
// classic calculation puts in place of a zero is no input of these methods. Throws
// Failure(FailureKind::OutsideModel, reason) for inputs the model cannot describe.
Inductance structureInductance(StructureId structure, const AccurateInputs& inputs);

// The same from the record, each stored float taken as the decimal text it stands for.
Inductance structureInductance(StructureId structure, const DesignValues& inputs);

}  // namespace tolm::accurate
