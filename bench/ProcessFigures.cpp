#include "bench/ProcessFigures.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tolm::bench {

namespace {

std::optional<std::string> readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number after "name:" in a /proc status file.
std::int64_t statusField(const std::string& status, const std::string& name) {
  std::size_t at = status.find("\n" + name + ":");
  if (at == std::string::npos) return 0;
  return std::stoll(status.substr(at + name.size() + 2));
}

}  // namespace

long clockTicksPerSecond() {
  return sysconf(_SC_CLK_TCK);
}

std::optional<ProcessSample> sampleProcess(pid_t process) {
  std::filesystem::path base = "/proc/" + std::to_string(process);
  std::optional<std::string> stat = readText(base / "stat");
  std::optional<std::string> status = readText(base / "status");
  if (!stat || !status) return std::nullopt;

  ProcessSample sample;
  // The name in parentheses may hold blanks; the fields after it are counted from its end.
  std::size_t nameEnd = stat->rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat->substr(nameEnd + 2));
  std::string field;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14 || number == 15) sample.cpuTicks += std::stoll(field);
  }
  sample.peakResidentKiB = statusField("\n" + *status, "VmHWM");

  std::error_code error;
  std::uint64_t onCpu = 0, slices = 0;
  bool scheduled = true;
  for (const auto& task : std::filesystem::directory_iterator(base / "task", error)) {
    if (std::optional<std::string> taskStatus = readText(task.path() / "status")) {
      sample.contextSwitches += statusField("\n" + *taskStatus, "voluntary_ctxt_switches") +
                                statusField("\n" + *taskStatus, "nonvoluntary_ctxt_switches");
    }
    std::optional<std::string> schedstat = readText(task.path() / "schedstat");
    std::uint64_t run = 0, waited = 0, count = 0;
    if (schedstat && std::istringstream(*schedstat) >> run >> waited >> count) {
      onCpu += run;
      slices += count;
    } else {
      scheduled = false;
    }
  }
  if (scheduled) {
    sample.cpuNanoseconds = onCpu;
    sample.timeslices = slices;
  }
  return sample;
}

}  // namespace tolm::bench
