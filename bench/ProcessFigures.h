#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace tolm::bench {

// What the kernel counts for a running process, read from /proc.
struct ProcessSample {
  std::int64_t cpuTicks = 0;                    // user and system time, in clock ticks
  std::optional<std::uint64_t> cpuNanoseconds;  // time on a processor, where schedstat exists
  std::optional<std::uint64_t> timeslices;      // times it was put on a processor
  std::int64_t contextSwitches = 0;             // voluntary and not, every thread
  std::int64_t peakResidentKiB = 0;             // VmHWM
};

// Nothing when the process is gone.
std::optional<ProcessSample> sampleProcess(pid_t process);

long clockTicksPerSecond();

}  // namespace tolm::bench
