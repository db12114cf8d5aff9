#include "design/DesignProblem.h"
#include "design/NoDesign.h"

#include <array>
#include <cmath>
#include <string>

#include "accurate/ModelInputs.h"
#include "design/BuildLimits.h"
#include "design/Winding.h"
#include "structures/Failure.h"

namespace tolm {
namespace {

constexpr std::array<std::string_view, 1> wireUnknowns = {"l"};
constexpr std::array<std::string_view, 2> stubUnknowns = {"l", "s"};
constexpr std::array<std::string_view, 2> loopUnknowns = {"N", "Di"};
constexpr std::array<std::string_view, 2> spiralUnknowns = {"N", "Do"};
constexpr std::array<std::string_view, 2> coil1Unknowns = {"N", "Di"};
constexpr std::array<std::string_view, 3> coil2Unknowns = {"N", "Di", "l"};

// The model's own checks, and a known number of turns of at least one.
void checkKnownInput(const FieldDescription& field, float value, StructureId structure) {
  accurate::checkModelInput(structure, field.symbol, value);
  if (field.symbol == "N" && !(value >= 1)) refuseDesign("N must be at least 1");
}

void checkCoil2Build(const Coil2& coil, std::string_view unknown) {
  if (unknown != "l" && coil.l < coil.d) refuseDesign("l must be at least d, one turn a layer");
  if (unknown == "Di" && layersFor(coil.N, turnsPerLayer(coil.l, coil.d)) > maxLayers)
    refuseDesign("the winding would have more than 1000 layers");
}

}  // namespace

std::span<const std::string_view> solvableUnknowns(StructureId structure) {
  switch (structure) {
    case StructureId::Wire:
      return wireUnknowns;
    case StructureId::Stub:
      return stubUnknowns;
    case StructureId::Loop:
      return loopUnknowns;
    case StructureId::Spiral:
      return spiralUnknowns;
    case StructureId::Coil1:
      return coil1Unknowns;
    case StructureId::Coil2:
      return coil2Unknowns;
  }
  return {};
}

const FieldDescription* solvableUnknown(StructureId structure, std::string_view symbol) {
  for (std::string_view solvable : solvableUnknowns(structure))
    if (solvable == symbol) return fieldNamed(structure, symbol);
  return nullptr;
}

bool isSolvedInWholeSteps(StructureId structure, std::string_view symbol) {
  return symbol == "N" || (structure == StructureId::Coil2 && symbol == "l");
}

void checkKnownInputs(const DesignProblem& problem) {
  if (!(problem.targetNanohenries > 0) || !std::isfinite(problem.targetNanohenries))
    refuseDesign("the target L must be above 0 nH");
  for (const FieldDescription& field : fieldsOf(problem.structure))
    if (field.isInput() && &field != problem.unknown)
      checkKnownInput(field, field.of(problem.values), problem.structure);
  if (problem.structure == StructureId::Coil2)
    checkCoil2Build(problem.values.coil2, problem.unknown->symbol);
}

}  // namespace tolm
