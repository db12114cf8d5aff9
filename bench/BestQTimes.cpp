// The time the search for the highest-Q one-layer coil takes, on one core: every AWG size from 10
// to 40, the former's diameter and the pitch free, for three targets in the limits of a can; the
// median of 5 runs. Run by `make bench`.
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/TimedRun.h"
#include "bestq/BestQSearch.h"
#include "bestq/SkinEffectCoilModel.h"
#include "bestq/WireSeries.h"

int main() {
  struct Target {
    const char* name;
    double nanohenries, frequency;
    tolm::DesignLimits limits;
  };
  const Target targets[] = {
      {"10 uH at 7 MHz, Do_max 30, length_max 40", 10000, 7e6, {.lengthMax = 40, .DoMax = 30}},
      {"1 uH at 30 MHz, Do_max 12", 1000, 30e6, {.DoMax = 12}},
      {"100 uH at 1 MHz, Do_max 50, length_max 80", 1e5, 1e6, {.lengthMax = 80, .DoMax = 50}},
  };
  std::printf(
      "\nBest Q: the one-layer coil search, AWG 10 to 40, Di and p free, one core, "
      "medians of 5 runs\n\n");
  std::printf(
      "| target | time (ms) | model calls | best Q | wire (mm) |\n"
      "|---|---:|---:|---:|---:|\n");
  for (const Target& target : targets) {
    tolm::BestQRequest request;
    request.targetNanohenries = target.nanohenries;
    request.frequency = target.frequency;
    request.limits = target.limits;
    request.wires = tolm::awgWireSeries();
    std::vector<double> runs;
    std::vector<tolm::BestDesign> designs;
    long calls = 0;
    // The calls of the model a search makes: what a slower model would multiply.
    const tolm::CoilModel counted = [&calls](const tolm::CoilCandidate& candidate, double f) {
      ++calls;
      return tolm::skinEffectCoilFigures(candidate, f);
    };
    for (int run = 0; run < 5; ++run) {
      calls = 0;
      const auto start = std::chrono::steady_clock::now();
      designs = tolm::searchBestQ(request, counted);
      runs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    const tolm::CandidateEvaluation& best = designs.front().evaluation;
    std::printf("| %s | %.0f | %ld | %.1f | %.3f |\n", target.name, tolm::bench::median(runs),
                calls, best.Q, static_cast<double>(best.candidate.values.coil1.d));
  }
  return 0;
}
