#include "accurate/ModelInputs.h"

#include <cmath>
#include <string>

#include "accurate/ModelFailure.h"

namespace tolm::accurate {
namespace {

struct ModelInput {
  StructureId structure;
  std::string_view symbol;
  std::string_view name;   // what the input is, as the reason names it
  bool mayBeZero = false;  // a spiral's turns and a stub's legs may touch
};

using S = StructureId;
constexpr ModelInput modelInputs[] = {
    {S::Wire, "l", "the wire length l"},        {S::Wire, "d", "the wire diameter d"},
    {S::Stub, "l", "the stub length l"},        {S::Stub, "s", "the stub spacing s", true},
    {S::Stub, "d", "the wire diameter d"},      {S::Loop, "Di", "the inner diameter Di"},
    {S::Loop, "d", "the wire diameter d"},      {S::Loop, "N", "the number of turns N"},
    {S::Spiral, "Do", "the outer diameter Do"}, {S::Spiral, "s", "the wire spacing s", true},
    {S::Spiral, "d", "the wire diameter d"},    {S::Spiral, "N", "the number of turns N"},
    {S::Coil1, "Di", "the former diameter Di"}, {S::Coil1, "d", "the wire diameter d"},
    {S::Coil1, "N", "the number of turns N"},   {S::Coil2, "Di", "the inner diameter Di"},
    {S::Coil2, "d", "the wire diameter d"},     {S::Coil2, "l", "the coil length l"},
    {S::Coil2, "N", "the number of turns N"},
};

}  // namespace

void checkModelInput(StructureId structure, std::string_view symbol, double value) {
  for (const ModelInput& input : modelInputs) {
    if (input.structure != structure || input.symbol != symbol) continue;
    if (input.mayBeZero) {
      if (!(value >= 0) || !std::isfinite(value))
        outsideModel(std::string(input.name) + " must not be negative");
      return;
    }
    if (!(value > 0) || !std::isfinite(value))
      outsideModel(std::string(input.name) + " must be greater than zero");
    return;
  }
}

}  // namespace tolm::accurate
