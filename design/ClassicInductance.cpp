#include "design/InductanceMethod.h"
#include "formulas/Calculations.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"

namespace tolm {

double classicInductance(StructureId structure, const DesignValues& values) {
  DesignValues record = values;
  if (!calculateStructure(structure, record).windingFits)
    throw Failure(FailureKind::OutsideModel, "the turns do not fit inside Do");
  return inductanceOf(structure).of(record);
}

}  // namespace tolm
