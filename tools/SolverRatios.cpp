// Writes bestq/SolverRatioTable.cpp: the field solver's R and L of one-layer coils over those of
// the skin-effect model, on a grid of d/p, l/D, a/delta and D/d, for the search's fast model.
// Each point is one field solution; they run on every core. Built with the rest, run by hand:
//
//   build/tolm_solver_ratios > bestq/SolverRatioTable.cpp
#include <atomic>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>
#include <vector>

#include "bestq/FieldSolverCoilModel.h"
#include "bestq/IsolatedWire.h"
#include "bestq/SkinEffectCoilModel.h"
#include "bestq/SolverRatios.h"
#include "structures/Failure.h"

namespace {

using namespace tolm;

struct Point {
  double resistance = 1, inductance = 1;
};

Point ratiosAt(double dp, double lD, double ad, double Dd) {
  constexpr double pi = std::numbers::pi;
  const double d = 1, p = d / dp, D = Dd * d;
  const double N = std::max(1.0, lD * D / p);
  const double delta = d / 2 / ad;
  const double f = copperResistivity / (pi * 4e-10 * pi * delta * delta);
  CoilCandidate candidate;
  candidate.values.coil1 = {.Di = static_cast<float>(D - d), .d = 1, .N = static_cast<float>(N)};
  candidate.pitch = std::max(p, d);
  const CoilFigures solver = fieldSolverCoilFigures(candidate, f);
  const CoilFigures skin = skinEffectCoilFigures(candidate, f);
  return {solver.resistance / skin.resistance, solver.inductance / skin.inductance};
}

}  // namespace

int main() {
  using tolm::solverRatioGrid;
  const auto& g = solverRatioGrid;
  const std::size_t count =
      g.pitches.size() * g.shapes.size() * g.skins.size() * g.slendernesses.size();
  std::vector<Point> points(count);
  std::vector<int> failed(count, 0);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(1U, std::thread::hardware_concurrency()); ++t)
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < count;) {
        std::size_t k = i;
        const std::size_t s = k % g.slendernesses.size();
        k /= g.slendernesses.size();
        const std::size_t a = k % g.skins.size();
        k /= g.skins.size();
        const std::size_t l = k % g.shapes.size();
        const std::size_t p = k / g.shapes.size();
        try {
          points[i] = ratiosAt(g.pitches[p], g.shapes[l], g.skins[a], g.slendernesses[s]);
        } catch (const tolm::Failure& failure) {
          failed[i] = 1;
          std::fprintf(stderr, "d/p %g l/D %g a/delta %g D/d %g: %s\n", g.pitches[p], g.shapes[l],
                       g.skins[a], g.slendernesses[s], failure.what());
        }
      }
    });
  for (std::thread& worker : workers) worker.join();
  std::printf(
      "// Written by build/tolm_solver_ratios (tools/SolverRatios.cpp); do not edit by hand.\n"
      "#include \"bestq/SolverRatios.h\"\n\nnamespace tolm {\n\n"
      "// {R, L} of the field solver over the skin-effect model's, in the order of the grid: d/p,\n"
      "// then l/D, then a/delta, then D/d fastest.\n"
      "// clang-format off\n"
      "const std::array<SolverRatio, solverRatioCount> solverRatioTable = {{\n");
  for (std::size_t i = 0; i < count; ++i)
    std::printf("    {%.5f, %.5f},%s\n", points[i].resistance, points[i].inductance,
                failed[i] ? "  // no field solution: 1" : "");
  std::printf("}};\n// clang-format on\n\n}  // namespace tolm\n");
  return 0;
}
