#include "frequency/Electrical.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "accurate/AccurateMethods.h"
#include "accurate/CoaxialCircles.h"
#include "accurate/CoaxialWinding.h"
#include "accurate/RingInductance.h"
#include "frequency/LineSolver.h"
#include "frequency/SkinEffect.h"
#include "frequency/Windings.h"
#include "structures/Failure.h"

namespace tolm::frequency {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double mu0 = 0.4 * pi;  // nH/mm
constexpr double toHenry = 1e-9;

[[noreturn]] void outside(const std::string& reason) {
  throw Failure(FailureKind::OutsideModel, reason);
}

double pitchOf(const Geometry& g) {
  return g.p > 0 ? g.p : g.d;
}

bool isRing(StructureId id) {
  return id != StructureId::Wire && id != StructureId::Stub;
}

RingWinding ringWinding(const Geometry& g) {
  switch (g.structure) {
    case StructureId::Coil1:
      return coil1Winding(g.Di, g.d, g.N, pitchOf(g));
    case StructureId::Coil2:
      return coil2Winding(g.Di, g.d, g.l, g.N, pitchOf(g));
    case StructureId::Spiral:
      return spiralWinding(g.Do, g.s, g.d, g.N);
    default:
      return loopWinding(g.Di, g.d, g.N, pitchOf(g));
  }
}

// The gap between neighbouring turns' surfaces.
double turnGap(const Geometry& g) {
  return g.structure == StructureId::Spiral || g.structure == StructureId::Stub ? g.s
                                                                                : pitchOf(g) - g.d;
}

// Touching or nearly touching turns: the thin-skin resistance has no finite limit there.
bool touching(const Geometry& g) {
  return turnGap(g) < 0.1 * g.d;
}

// The skin depth below which the surface solver serves: a twelfth of the wire radius, less
// where the gap is under two thirds of d.
double surfaceSkinDepth(const Geometry& g) {
  return g.d / 24 * std::min(1.0, turnGap(g) / (0.67 * g.d));
}

// Touching turns' volume figures are converged (within about 1.5 %) down to this skin depth;
// below it the current crowds ever closer to the contacts and the figures keep rising as the
// cells get finer.
double convergedSkinDepth(const Geometry& g) {
  return g.d / 20;
}

// The strands of a loop as rings: each ring's own inductance and every pair's mutual.
double strandsInductance(const RingWinding& winding) {
  const double a = winding.wireRadius;
  if (winding.rows.size() > 3000)
    outside("a loop of more than 3000 strands is outside the field solution");
  double sum = 0;
  for (std::size_t i = 0; i < winding.rows.size(); ++i) {
    const TurnRow& ti = winding.rows[i];
    sum += ti.weight * ti.weight * accurate::ringInductance(ti.R, a).low;
    for (std::size_t k = i + 1; k < winding.rows.size(); ++k) {
      const TurnRow& tk = winding.rows[k];
      sum += 2 * ti.weight * tk.weight * accurate::coaxialCirclesMutual(ti.R, tk.R, tk.z0 - ti.z0);
    }
  }
  return sum;
}

// The accurate low-frequency inductance of a spaced coil: the rings of the close-wound sum at
// pitch p.
double spacedCoilInductance(const Geometry& g) {
  const double p = pitchOf(g), d = g.d;
  const double whole = std::floor(g.N);
  const double fraction = g.N - whole;
  const auto turns = static_cast<long long>(whole);
  accurate::CoaxialWinding winding{(g.Di + d) / 2, p, p, d / 2, 0, 0, {}};
  if (g.structure == StructureId::Coil1) {
    winding.fullLayers = turns > 0 ? 1 : 0;
    winding.turnsPerLayer = turns;
    if (fraction > 0) winding.rows.push_back({0, turns, 1, fraction});
  } else {
    const long long perLayer = turnsPerLayer(g.l, p);
    winding.fullLayers = turns / perLayer;
    winding.turnsPerLayer = perLayer;
    const long long left = turns - winding.fullLayers * perLayer;
    const auto last = static_cast<double>(winding.fullLayers);
    if (left > 0) winding.rows.push_back({last, 0, left, 1});
    if (fraction > 0) winding.rows.push_back({last, left, 1, fraction});
  }
  return accurate::windingInductance(winding).low;
}

double lowFrequencyInductance(const Geometry& g, const RingWinding& winding) {
  const bool spaced = pitchOf(g) > g.d;
  switch (g.structure) {
    case StructureId::Coil1:
      return spaced ? spacedCoilInductance(g) : accurate::coil1Inductance(g.Di, g.d, g.N).low;
    case StructureId::Coil2:
      return spaced ? spacedCoilInductance(g) : accurate::coil2Inductance(g.Di, g.d, g.l, g.N).low;
    case StructureId::Spiral:
      return accurate::spiralInductance(g.Do, g.s, g.d, g.N).low;
    default:
      return strandsInductance(winding);
  }
}

struct SeriesImpedance {
  double R, L;
  bool coarse = false;  // solved on fewer cells than the figures are converged on
};

// The current distributions times the cells of each that a field solution may hold.
constexpr long long mostUnknowns = 2000;

bool fits(const RingWinding& winding, std::size_t cells) {
  const auto budget = mostUnknowns / static_cast<long long>(cells);
  return distributionCount(winding, resolutionFor(winding, budget)) <= budget;
}

RingResolution requireSolvable(const RingWinding& winding, std::size_t cells) {
  const auto budget = mostUnknowns / static_cast<long long>(cells);
  const RingResolution resolution = resolutionFor(winding, budget);
  const long long count = distributionCount(winding, resolution);
  if (count > budget)
    outside("the turns are too many for the field solution at this frequency (" +
            std::to_string(count) + " turns or blocks of turns)");
  return resolution;
}

// The volume method at every frequency given, on one grid graded to the smallest skin depth,
// with its resistance and internal inductance scaled to the isolated wire's exact figures.
std::vector<SeriesImpedance> ringVolume(const Geometry& g, const RingWinding& winding, double rho,
                                        std::span<const double> fs, double Ldc, double length) {
  const double a = g.d / 2;
  double smallest = a;
  for (double f : fs) smallest = std::min(smallest, skinDepth(rho, f));
  // Finer sectors where the winding is small; where it has too many turns for the converged
  // cells, fewer, marked.
  // Touching turns below δ = a/10 need finer sectors at the contacts (24 are 2 % low at a/20).
  const bool close = touching(g);
  const int converged = close ? 24 : 16;
  int sectors = close && smallest < a / 10 ? 32 : 24;
  while (sectors > 8 && !fits(winding, volumeCells(a, smallest, sectors).cells.size() *
                                           (sectors > converged ? 2 : 1)))
    sectors -= 4;
  const CrossSection cells = volumeCells(a, smallest, sectors);
  const RingResolution resolution = requireSolvable(winding, cells.cells.size());
  std::vector<double> all{0};
  all.insert(all.end(), fs.begin(), fs.end());
  const std::vector<Impedance> z = ringVolumeImpedance(winding, cells, rho, all, resolution);
  const Impedance iso0 = isolatedWirePerLength(cells, rho, 0);
  std::vector<SeriesImpedance> result;
  for (std::size_t i = 0; i < fs.size(); ++i) {
    const double f = fs[i];
    const double omega = 2 * pi * f;
    const Impedance iso = isolatedWirePerLength(cells, rho, f);
    const std::complex<double> exact = roundWireImpedance(rho, a, f);
    const double exactInternalChange = exact.imag() / (omega * toHenry) - mu0 / (8 * pi);
    const double cellsInternalChange = iso.L - iso0.L;
    result.push_back(
        {z[i + 1].R * exact.real() / iso.R,
         Ldc + z[i + 1].L - z[0].L + length * (exactInternalChange - cellsInternalChange),
         sectors < converged});
  }
  return result;
}

// The surface solver for thin skin: the perfect conductor on the wire's surface and on the
// surface δs/2 inside it, interpolated linearly in δ (Wheeler's rule is of first order in δ).
std::vector<SeriesImpedance> ringSurface(const Geometry& g, const RingWinding& winding, double rho,
                                         std::span<const double> fs) {
  const double a = g.d / 2;
  const double switchDepth = surfaceSkinDepth(g);
  int panels = 48;
  while (panels > 16 && !fits(winding, static_cast<std::size_t>(panels))) panels -= 8;
  const RingResolution resolution = requireSolvable(winding, static_cast<std::size_t>(panels));
  const PerfectConductor outer =
      ringPerfectConductor(winding, surfacePanels(a, panels), resolution);
  RingWinding recessed = winding;
  recessed.wireRadius = a - switchDepth / 2;
  const PerfectConductor inner =
      ringPerfectConductor(recessed, surfacePanels(recessed.wireRadius, panels), resolution);
  std::vector<SeriesImpedance> result;
  for (double f : fs) {
    const double delta = skinDepth(rho, f);
    const double t = delta / switchDepth;
    const double F = outer.resistanceFactor + (inner.resistanceFactor - outer.resistanceFactor) * t;
    result.push_back({rho / delta * F, outer.L + (inner.L - outer.L) * t, panels < 32});
  }
  return result;
}

std::vector<SeriesImpedance> ringFigures(const Geometry& g, const RingWinding& winding, double rho,
                                         std::span<const double> fs, double length, double Ldc) {
  std::vector<double> volume, surface;
  const bool close = touching(g);
  for (double f : fs)
    (close || skinDepth(rho, f) >= surfaceSkinDepth(g) ? volume : surface).push_back(f);
  std::vector<SeriesImpedance> byVolume, bySurface;
  if (!volume.empty()) byVolume = ringVolume(g, winding, rho, volume, Ldc, length);
  if (!surface.empty()) bySurface = ringSurface(g, winding, rho, surface);
  std::vector<SeriesImpedance> result;
  std::size_t iv = 0, is = 0;
  for (double f : fs)
    result.push_back(close || skinDepth(rho, f) >= surfaceSkinDepth(g) ? byVolume[iv++]
                                                                       : bySurface[is++]);
  return result;
}

std::vector<SeriesImpedance> wireFigures(const Geometry& g, double rho,
                                         std::span<const double> fs) {
  const double Ldc = accurate::wireInductance(g.l, g.d).low;
  std::vector<SeriesImpedance> result;
  for (double f : fs) {
    const std::complex<double> z = roundWireImpedance(rho, g.d / 2, f);
    const double internal = z.imag() / (2 * pi * f * toHenry);
    result.push_back({g.l * z.real(), Ldc + g.l * (internal - mu0 / (8 * pi))});
  }
  return result;
}

// The stub: its legs the two-wire line, its bar an isolated wire, each by its length.
std::vector<SeriesImpedance> stubFigures(const Geometry& g, double rho,
                                         std::span<const double> fs) {
  const accurate::Inductance stub = accurate::stubInductance(g.l, g.s, g.d);
  const double a = g.d / 2, D = g.s + g.d;
  double smallest = a;
  for (double f : fs) smallest = std::min(smallest, skinDepth(rho, f));
  const CrossSection cells = volumeCells(a, smallest, 32);
  const Impedance line0 = twoWireLinePerLength(cells, D, rho, 0);
  const Impedance iso0 = isolatedWirePerLength(cells, rho, 0);
  std::vector<SeriesImpedance> result;
  for (double f : fs) {
    const double omega = 2 * pi * f;
    const double delta = skinDepth(rho, f);
    const std::complex<double> exact = roundWireImpedance(rho, a, f);
    const double internal = exact.imag() / (omega * toHenry);
    if (touching(g) || delta >= surfaceSkinDepth(g)) {
      const Impedance line = twoWireLinePerLength(cells, D, rho, f);
      const Impedance iso = isolatedWirePerLength(cells, rho, f);
      const double lineR = line.R * exact.real() / iso.R;
      const double lineL = line.L - line0.L + 2 * (internal - mu0 / (8 * pi) - (iso.L - iso0.L));
      result.push_back({g.l * lineR + D * exact.real(),
                        stub.low + g.l * lineL + D * (internal - mu0 / (8 * pi))});
    } else {
      // The thin-skin line on wires drawn δ/2 in: Leontovich's resistance with the line's
      // factor (D/d)/sqrt((D/d)² - 1), and its perfect conductor's inductance.
      const double ae = a - delta / 2;
      const double ratio = D / (2 * ae);
      const double lineR = 2 * rho / delta / (2 * pi * ae) * ratio / std::sqrt(ratio * ratio - 1);
      const double lineL = mu0 / pi * (std::acosh(ratio) - std::acosh(D / g.d));
      result.push_back({g.l * lineR + D * exact.real(), stub.high + g.l * lineL + D * internal});
    }
  }
  return result;
}

double structureWireLength(const Geometry& g, const RingWinding* winding) {
  if (g.structure == StructureId::Wire) return g.l;
  if (g.structure == StructureId::Stub) return 2 * g.l + g.s + g.d;
  return windingWireLength(*winding);
}

SelfResonance halfWaveBound(double length) {
  SelfResonance r;
  r.SRF_Hz = lightSpeed / (2 * length);
  r.resonanceBound = true;
  return r;
}

SelfResonance lumped(double C_pF, double L_nH) {
  SelfResonance r;
  r.C_pF = C_pF;
  r.capacitanceEstimate = true;
  r.SRF_Hz = 1 / (2 * pi * std::sqrt(C_pF * 1e-12 * L_nH * toHenry));
  r.resonanceEstimate = true;
  return r;
}

SelfResonance oneLayerResonance(double D, double coilLength, double p, double length,
                                const Conditions& c) {
  SelfResonance r;
  r.C_pF = knightCapacitance(D, coilLength, p, c.epsFormer);
  const double lod = coilLength / D;
  // Medhurst's measurements, which Knight's model follows, span l/D = 0.1 .. 50.
  r.capacitanceEstimate = lod < 0.1 || lod > 50;
  if (lod < 0.02) {
    const SelfResonance bound = halfWaveBound(length);
    r.SRF_Hz = bound.SRF_Hz;
    r.resonanceBound = true;
    return r;
  }
  r.SRF_Hz = knightVelocityFactor(lod, c.epsFormer) * lightSpeed / (2 * length);
  r.resonanceEstimate = r.capacitanceEstimate;
  return r;
}

SelfResonance selfResonance(const Geometry& g, const RingWinding* winding, double length,
                            double Ldc, const Conditions& c) {
  switch (g.structure) {
    case StructureId::Wire:
    case StructureId::Loop:
      return halfWaveBound(length);
    case StructureId::Stub: {
      // The shorted line resonates where its legs are a quarter wave; C puts the lumped
      // resonance of the low-frequency inductance there.
      SelfResonance r;
      r.SRF_Hz = lightSpeed / (4 * g.l);
      r.C_pF = 1 / (std::pow(2 * pi * r.SRF_Hz, 2) * Ldc * toHenry) * 1e12;
      r.capacitanceEstimate = true;
      return r;
    }
    case StructureId::Spiral: {
      if (winding->rows.size() < 2 || !(g.s > 0)) return halfWaveBound(length);
      // The adjacent rings' capacitances in a chain, end to end.
      double inverse = 0;
      for (std::size_t i = 0; i + 1 < winding->rows.size(); ++i) {
        const double meanCircumference = pi * (winding->rows[i].R + winding->rows[i + 1].R);
        inverse += 1 / (parallelWiresCapacitancePerMm(g.d, g.s + g.d) * meanCircumference);
      }
      return lumped(1 / inverse, Ldc);
    }
    default: {
      const double p = pitchOf(g);
      std::vector<const TurnRow*> layers;
      for (const TurnRow& row : winding->rows)
        if (row.weight == 1) layers.push_back(&row);
      if (g.structure == StructureId::Coil1 || layers.size() < 2)
        return oneLayerResonance(g.Di + g.d, g.N * p, p, length, c);
      if (!(p > g.d)) return halfWaveBound(length);
      // Layer to layer: each turn faces the one beside it in the next layer across the
      // insulation of both; the voltage between two layers rises along them from 0 to twice a
      // layer's, so that the energy gives (4/3)·ΣC_layers / layers².
      const double perMm = touchingTurnsCapacitancePerMm(g.d, p, c.epsInsulation);
      double sum = 0;
      for (std::size_t j = 0; j + 1 < layers.size(); ++j) {
        const double facing = static_cast<double>(std::min(layers[j]->count, layers[j + 1]->count));
        sum += facing * perMm * pi * (layers[j]->R + layers[j + 1]->R);
      }
      const auto n = static_cast<double>(layers.size());
      return lumped(4.0 / 3 * sum / (n * n), Ldc);
    }
  }
}

void requireFrequencies(std::span<const double> fs) {
  for (double f : fs)
    if (!(f > 0) || !(f <= 1e12))
      outside("the frequency f must be greater than 0 Hz and at most 1E+12 Hz");
}

}  // namespace

ElectricalFigures electricalFigures(const Geometry& g, const Conditions& c,
                                    std::span<const double> fs,
                                    std::optional<double> lowInductance_nH) {
  requireFrequencies(fs);
  if (!(c.epsFormer >= 1) || !std::isfinite(c.epsFormer))
    outside("the former's relative permittivity eps_former must be at least 1");
  if (!(c.epsInsulation >= 1) || !std::isfinite(c.epsInsulation))
    outside("the insulation's relative permittivity eps_ins must be at least 1");
  const double rho = resistivity(c.material, c.T_C);
  std::optional<RingWinding> winding;
  double Ldc = 0;
  if (isRing(g.structure)) {
    winding = ringWinding(g);
    if (lowInductance_nH && g.structure != StructureId::Loop && !(pitchOf(g) > g.d)) {
      Ldc = *lowInductance_nH;
    } else if (g.structure != StructureId::Loop || !fs.empty()) {
      Ldc = lowFrequencyInductance(g, *winding);
    }
  } else if (lowInductance_nH) {
    Ldc = *lowInductance_nH;
  } else if (g.structure == StructureId::Wire) {
    Ldc = accurate::wireInductance(g.l, g.d).low;
  } else {
    Ldc = accurate::stubInductance(g.l, g.s, g.d).low;
  }
  ElectricalFigures result;
  result.wireLength_mm = structureWireLength(g, winding ? &*winding : nullptr);
  result.R_dc_ohm = rho * result.wireLength_mm / (pi * g.d * g.d / 4);
  std::vector<SeriesImpedance> z;
  if (!fs.empty()) {
    if (winding) {
      z = ringFigures(g, *winding, rho, fs, result.wireLength_mm, Ldc);
    } else if (g.structure == StructureId::Wire) {
      z = wireFigures(g, rho, fs);
    } else {
      z = stubFigures(g, rho, fs);
    }
  }
  result.resonance =
      g.structure == StructureId::Loop
          ? halfWaveBound(result.wireLength_mm)
          : selfResonance(g, winding ? &*winding : nullptr, result.wireLength_mm, Ldc, c);
  const bool close = isRing(g.structure) && touching(g);
  const double convergedDepth = convergedSkinDepth(g);
  if (close) result.convergedUpTo_Hz = rho / (pi * mu0PerMm * convergedDepth * convergedDepth);
  for (std::size_t i = 0; i < fs.size(); ++i) {
    const double f = fs[i];
    const double omega = 2 * pi * f;
    AtFrequency at{};
    at.f_Hz = f;
    at.L_nH = z[i].L;
    at.R_ohm = z[i].R;
    at.X_ohm = omega * z[i].L * toHenry;
    at.Q = at.X_ohm / at.R_ohm;
    at.skinDepth_mm = skinDepth(rho, f);
    at.proximityFactor =
        at.R_ohm / (result.wireLength_mm * roundWireImpedance(rho, g.d / 2, f).real());
    if (result.resonance.C_pF) {
      const std::complex<double> series(at.R_ohm, at.X_ohm);
      const std::complex<double> terminals =
          1.0 / (1.0 / series + std::complex<double>(0, omega * *result.resonance.C_pF * 1e-12));
      at.apparentL_nH = terminals.imag() / (omega * toHenry);
      at.apparentQ = terminals.imag() / terminals.real();
    }
    at.estimate = (close && at.skinDepth_mm < convergedDepth) || z[i].coarse;
    result.atFrequencies.push_back(at);
  }
  return result;
}

double lowFrequencyInductance(const Geometry& g) {
  if (g.structure == StructureId::Wire) return accurate::wireInductance(g.l, g.d).low;
  if (g.structure == StructureId::Stub) return accurate::stubInductance(g.l, g.s, g.d).low;
  return lowFrequencyInductance(g, ringWinding(g));
}

double perfectConductorInductance(const Geometry& g) {
  switch (g.structure) {
    case StructureId::Wire:
      return accurate::wireInductance(g.l, g.d).high;
    case StructureId::Stub:
      return accurate::stubInductance(g.l, g.s, g.d).high;
    default: {
      const RingWinding winding = ringWinding(g);
      int panels = touching(g) ? 48 : 32;
      while (panels > 16 && !fits(winding, static_cast<std::size_t>(panels))) panels -= 8;
      const RingResolution resolution = requireSolvable(winding, static_cast<std::size_t>(panels));
      return ringPerfectConductor(winding, surfacePanels(g.d / 2, panels), resolution).L;
    }
  }
}

}  // namespace tolm::frequency
