#pragma once

#include <span>
#include <vector>

#include "frequency/CrossSection.h"

namespace tolm::frequency {

// A turn of a winding as a coaxial ring: its radius and axial position (mm), and the fraction of
// a whole turn it is (1, or the arc of a fractional last turn).
struct Turn {
  double R, z, weight;
};

// The turns, in series, all carrying the same current; each turn's cells in parallel.
struct RingWinding {
  std::vector<Turn> turns;
  double wireRadius;
};

struct Impedance {
  double R;  // ohm
  double L;  // nH
};

// The winding's impedance at each frequency (Hz, 0 for DC) by the partial-element method: every
// cell of every turn is a ring filament with its resistance rho·2πr/area and its partial self-
// and mutual inductances (Maxwell's formula between filaments; near cells averaged over their
// quadrature points; a cell's own from its geometric mean distance); the cells of a turn share
// its voltage, the turns share one current. A winding symmetric about its mid-plane is solved for
// symmetric currents only. Several frequencies share one eigendecomposition of the matrices,
// which do not depend on f.
std::vector<Impedance> ringVolumeImpedance(const RingWinding& winding, const CrossSection& cells,
                                           double rho, std::span<const double> frequencies);

// The perfect conductor's limit: the surface current that makes each turn's surface a flux line,
// its inductance, and the factor F of the thin-skin resistance R = R_s·F, the loss of that
// current in Leontovich's surface impedance R_s = sqrt(π f mu0 rho) (F is in 1/1: ∮|K|²·2πr
// over the surfaces per unit current squared).
struct PerfectConductor {
  double L;                 // nH
  double resistanceFactor;  // R / R_s
};
PerfectConductor ringPerfectConductor(const RingWinding& winding, const CrossSection& panels);

}  // namespace tolm::frequency
