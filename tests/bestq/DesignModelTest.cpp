#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "bestq/BestQSearch.h"
#include "bestq/DesignModel.h"
#include "bestq/DesignPolish.h"
#include "bestq/FieldSolverCoilModel.h"
#include "bestq/IsolatedWire.h"
#include "bestq/TabulatedSolverCoilModel.h"
#include "bestq/WireSeries.h"

namespace tolm {
namespace {

CoilCandidate coil(double Di, double d, double pitch, double N) {
  CoilCandidate candidate;
  candidate.values.coil1 = {
      .Di = static_cast<float>(Di), .d = static_cast<float>(d), .N = static_cast<float>(N)};
  candidate.pitch = std::max(pitch, double{candidate.values.coil1.d});
  return candidate;
}

// The frequency at which copper wire of diameter d has its radius `ratio` skin depths.
double frequencyFor(double d, double ratio) {
  constexpr double pi = std::numbers::pi;
  const double delta = d / 2 / ratio;
  return copperResistivity / (pi * 4e-10 * pi * delta * delta);
}

// At points of its grid the tabulated model is the field solver; between them it stays within
// 3 % in R and 1 % in L (measured: 1.6 % and 0.6 % at most). A table gone stale (the solver or
// the accurate methods changed) fails here: build/tolm_solver_ratios writes it again.
TEST(TabulatedSolverModel, IsTheFieldSolverAtItsGridAndNearItBetween) {
  struct GridPoint {
    double dp, lD, ad, Dd;
  };
  for (const GridPoint p :
       {GridPoint{0.5, 1, 8, 10}, GridPoint{0.8, 0.5, 2, 30}, GridPoint{0.3, 2, 16, 10}}) {
    const double d = 1, D = p.Dd * d, pitch = d / p.dp;
    const CoilCandidate candidate = coil(D - d, d, pitch, p.lD * D / pitch);
    const double f = frequencyFor(d, p.ad);
    const CoilFigures solver = fieldSolverCoilFigures(candidate, f);
    const CoilFigures table = tabulatedSolverCoilFigures(candidate, f);
    SCOPED_TRACE("d/p " + std::to_string(p.dp) + ", l/D " + std::to_string(p.lD));
    EXPECT_NEAR(table.resistance / solver.resistance, 1, 1e-4);
    EXPECT_NEAR(table.inductance / solver.inductance, 1, 1e-4);
    EXPECT_NEAR(table.selfResonance / solver.selfResonance, 1, 1e-9);
  }
  struct Between {
    double Di, d, pitch, N, f;
  };
  for (const Between b : {Between{10, 1, 1.5, 10, 7e6}, Between{27.1, 1.45, 2.2, 8, 7e6},
                          Between{5, 0.3, 0.45, 12, 30e6}, Between{20, 0.8, 1.4, 10, 1e6}}) {
    const CoilCandidate candidate = coil(b.Di, b.d, b.pitch, b.N);
    const CoilFigures solver = fieldSolverCoilFigures(candidate, b.f);
    const CoilFigures table = tabulatedSolverCoilFigures(candidate, b.f);
    SCOPED_TRACE("d " + std::to_string(b.d) + ", Di " + std::to_string(b.Di));
    EXPECT_NEAR(table.resistance / solver.resistance, 1, 0.03);
    EXPECT_NEAR(table.inductance / solver.inductance, 1, 0.01);
  }
}

// Each design the search finds, solved again by the full field solution, meets the target by it
// within 0.01 % and keeps the limits.
TEST(DesignPolish, DesignsMeetTheTargetByTheFullSolutionWithinTheLimits) {
  BestQRequest request;
  request.targetNanohenries = 500;
  request.frequency = 30e6;
  request.limits = {.lengthMax = 12, .DoMax = 12};
  request.wires = {0.8, 1.0};
  const DesignModel model = designModel();
  const std::vector<BestDesign> designs =
      polishDesigns(request, searchBestQ(request, model.figures), model.full, model.figures);
  ASSERT_EQ(designs.size(), 2U);
  for (const BestDesign& design : designs) {
    const CoilFigures again = fieldSolverCoilFigures(design.evaluation.candidate, 30e6);
    EXPECT_NEAR(again.inductance, 500, 0.05);
    EXPECT_LE(again.windingLength, 12);
    EXPECT_LE(again.outerDiameter, 12);
    EXPECT_GE(again.selfResonance, 90e6);
    EXPECT_TRUE(design.evaluation.keepsLimits());
  }
  EXPECT_GE(designs[0].evaluation.Q, designs[1].evaluation.Q);
}

// Within an outside diameter with the length free, the best one-layer coil's pitch lies between
// 1.2 and 2.5 wire diameters, as Medhurst found (Wireless Engineer 24, 1947), at frequencies
// from thick to thin skins. (Its length does not stay within 2 diameters: Q keeps rising, ever
// more slowly, as the coil grows longer; see the README.)
TEST(DesignModel, TheBestPitchIsMedhurstsWithinAnOutsideDiameter) {
  struct Target {
    double nanohenries, frequency, DoMax;
  };
  for (const Target t : {Target{10000, 7e6, 30}, Target{1000, 30e6, 12}, Target{100000, 1e6, 50}}) {
    BestQRequest request;
    request.targetNanohenries = t.nanohenries;
    request.frequency = t.frequency;
    request.limits = {.DoMax = t.DoMax};
    request.wires = metricWireSeries();
    request.designs = 1;
    const CandidateEvaluation best = searchBestQ(request, designModel().figures).front().evaluation;
    const double ratio = best.candidate.pitch / best.candidate.values.coil1.d;
    EXPECT_GE(ratio, 1.2) << t.frequency;
    EXPECT_LE(ratio, 2.5) << t.frequency;
  }
}

}  // namespace
}  // namespace tolm
