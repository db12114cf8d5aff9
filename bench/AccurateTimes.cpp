// The time each accurate method takes, on one core: the median of 15 runs, each a batch of calls
// long enough for the clock, for N = 10, 1000 and 1,000,000 turns. Run by `make bench`.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "accurate/AccurateMethods.h"

namespace {

using tolm::accurate::Inductance;

volatile double sink;

double medianMicroseconds(const std::function<Inductance()>& method) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> runs;
  for (int run = 0; run < 15; ++run) {
    long calls = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    while (elapsed < std::chrono::milliseconds(2)) {
      sink = method().low;
      ++calls;
      elapsed = Clock::now() - start;
    }
    runs.push_back(std::chrono::duration<double, std::micro>(elapsed).count() /
                   static_cast<double>(calls));
  }
  std::nth_element(runs.begin(), runs.begin() + 7, runs.end());
  return runs[7];
}

struct Structure {
  const char* name;
  const char* design;
  std::function<Inductance(double N)> method;
  bool hasTurns;
};

}  // namespace

int main() {
  using namespace tolm::accurate;
  const Structure structures[] = {
      {"wire", "l 100, d 1", [](double) { return wireInductance(100, 1); }, false},
      {"stub", "l 100, s 10, d 1", [](double) { return stubInductance(100, 10, 1); }, false},
      {"loop", "Di 50, d 1", [](double N) { return loopInductance(50, 1, N); }, true},
      {"spiral", "s 0.5, d 1, Do 3N + 10",
       [](double N) { return spiralInductance(3 * N + 10, 0.5, 1, N); }, true},
      {"one-layer coil", "Di 10, d 1", [](double N) { return coil1Inductance(10, 1, N); }, true},
      {"multilayer coil", "Di 10, d 1, l sqrt(N)",
       [](double N) { return coil2Inductance(10, 1, std::sqrt(N), N); }, true},
      // Shorter than its diameter: the section mean by quadrature.
      {"short wire", "l 0.5, d 1", [](double) { return wireInductance(0.5, 1); }, false},
      {"short stub", "l 2, s 0, d 1", [](double) { return stubInductance(2, 0, 1); }, false},
      // Fat wire on a thin former: the rings' table and the filaments' branch near the axis.
      {"fat-wire one-layer coil", "Di 1, d 1", [](double N) { return coil1Inductance(1, 1, N); },
       true},
      {"fat-wire multilayer coil", "Di 1, d 1, l sqrt(N)",
       [](double N) { return coil2Inductance(1, 1, std::sqrt(N), N); }, true},
      // Turns as fat as their radius: the mean over both sections for the near pairs.
      {"fat-wire spiral from the axis", "s 0, d 1, Do 2N",
       [](double N) { return spiralInductance(2 * N, 0, 1, N); }, true},
      {"one-layer coil on a thin former", "Di 0.1, d 1",
       [](double N) { return coil1Inductance(0.1, 1, N); }, true},
  };
  std::printf("Accurate methods: median time per result (us), one core, medians of 15 runs\n\n");
  std::printf("| structure | design (mm) | N = 10 | N = 1000 | N = 1,000,000 |\n");
  std::printf("|---|---|---:|---:|---:|\n");
  for (const auto& s : structures) {
    std::printf("| %s | %s |", s.name, s.design);
    for (double N : {10.0, 1000.0, 1e6}) {
      if (s.hasTurns || N == 10) {
        std::printf(" %.2f |", medianMicroseconds([&] { return s.method(N); }));
      } else {
        std::printf(" – |");
      }
    }
    std::printf("\n");
  }
  return 0;
}
