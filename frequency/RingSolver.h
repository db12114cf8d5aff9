#pragma once

#include <span>
#include <vector>

#include "frequency/CrossSection.h"

namespace tolm::frequency {

// A row of turns as coaxial rings: `count` turns on the radius R (mm) at the axial positions z0,
// z0 + pitch, ...; `weight` is 1, or the fraction of a turn for the arc of a fractional last turn
// (a row of one).
struct TurnRow {
  double R, z0, pitch;
  long long count;
  double weight;
};

// The turns in series, all carrying the same current; the cells of a turn in parallel.
struct RingWinding {
  std::vector<TurnRow> rows;
  double wireRadius;
};

// How finely the solver treats a winding.
struct RingResolution {
  // A row of up to this many turns is solved turn by turn. A longer one keeps endTurns single
  // turns at each end and groups the turns between into blocks that double in length towards
  // the middle, each block's turns sharing one current distribution.
  long long directTurns = 40;
  int endTurns = 12;
  // Turns closer than this many wire diameters interact cell by cell; farther ones through a
  // quadratic interpolation of the mutual inductance over the two sections.
  double nearDiameters = 3.5;
};

// The number of turns or blocks of turns the solver gives a current distribution of its own.
long long distributionCount(const RingWinding& winding, const RingResolution& resolution);

// A resolution that keeps the winding's distributions near `budget`: fewer single turns at the
// ends of long rows where there are many rows (a multilayer coil).
RingResolution resolutionFor(const RingWinding& winding, long long budget);

struct Impedance {
  double R;  // ohm
  double L;  // nH
};

// The winding's impedance at each frequency (Hz, 0 for DC) by the partial-element method: every
// cell of every turn is a ring filament with its resistance rho·2πr/area and its partial self-
// and mutual inductances (Maxwell's formula between filaments, the logarithm of near cells'
// distance averaged over both sections, a cell's own from its geometric mean distance); the
// cells of a turn share its voltage, the turns share one current. A winding symmetric about its
// mid-plane is solved for symmetric currents only. Several frequencies share one
// eigendecomposition of the matrices, which do not depend on f.
std::vector<Impedance> ringVolumeImpedance(const RingWinding& winding, const CrossSection& cells,
                                           double rho, std::span<const double> frequencies,
                                           const RingResolution& resolution = {});

// The perfect conductor's limit on surface panels: the surface current that makes each turn's
// surface a flux line, its inductance (nH), and the factor F of the thin-skin resistance
// R = R_s·F, the loss of that current in Leontovich's surface impedance R_s = sqrt(π f mu0 rho):
// F = ∮|K|²·2πr over the surfaces for unit current.
struct PerfectConductor {
  double L;
  double resistanceFactor;
};
PerfectConductor ringPerfectConductor(const RingWinding& winding, const CrossSection& panels,
                                      const RingResolution& resolution = {});

}  // namespace tolm::frequency
