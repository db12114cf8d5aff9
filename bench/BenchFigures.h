#pragma once

#include <optional>
#include <vector>

namespace tolm::bench {

// What one run of the benchmark measured.
struct KeyFigures {
  std::optional<double> bytes;
  std::optional<double> textBytes;  // of them, characters printed
  std::optional<double> changedCells;
  std::optional<double> cellBytes;
  std::optional<double> responseMilliseconds;
};

struct IdleFigures {
  double cpuMilliseconds = 0;  // from the clock ticks
  std::optional<double> onCpuMicroseconds;
  double contextSwitches = 0;
  std::optional<double> timeslices;
  double bytes = 0;
};

struct RunFigures {
  double programStartup = 0, floorStartup = 0;  // ms
  double programBytes = 0, floorBytes = 0;
  double programPeakKiB = 0, floorPeakKiB = 0;
  IdleFigures programIdle, floorIdle;
  std::vector<KeyFigures> keys;
};

}  // namespace tolm::bench
