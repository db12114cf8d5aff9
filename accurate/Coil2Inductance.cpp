#include "accurate/AccurateMethods.h"
#include "accurate/CoaxialWinding.h"
#include "accurate/ModelFailure.h"
#include "accurate/ModelInputs.h"
#include "accurate/TurnCount.h"

namespace tolm::accurate {

// floor(l / d) turns per layer, on the diameters Di + d, Di + 3d, ... from the inside out, stacked
// straight; the last layer holds what is left from one end, a fractional turn last. A length
// within a few units in the last place of a whole number of wire diameters holds that many.
Inductance coil2Inductance(double Di, double d, double l, double N) {
  checkModelInput(StructureId::Coil2, "Di", Di);
  checkModelInput(StructureId::Coil2, "d", d);
  checkModelInput(StructureId::Coil2, "l", l);
  const auto [whole, fraction] = countTurns(N);
  const double perLayer = wholeCount(l / d);
  if (perLayer < 1) outsideModel("a coil length l below the wire diameter d holds no turn");
  if (perLayer > mostTurns) outsideModel("a layer of more than 1E+12 turns is outside the model");
  const auto turnsPerLayer = static_cast<long long>(perLayer);
  const long long fullLayers = whole / turnsPerLayer;
  const long long left = whole - fullLayers * turnsPerLayer;

  CoaxialWinding winding{(Di + d) / 2, d, d, d / 2, fullLayers, turnsPerLayer, {}};
  const auto lastLayer = static_cast<double>(fullLayers);
  if (left > 0) winding.rows.push_back({lastLayer, 0, left, 1});
  if (fraction > 0) winding.rows.push_back({lastLayer, left, 1, fraction});
  return windingInductance(winding);
}

}  // namespace tolm::accurate
