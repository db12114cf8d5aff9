// The benchmark: start-up, bytes per key, key response, idle cost and memory of the real
// program in a pseudo-terminal, measured in one run beside the floor program, which only starts
// curses the same way and draws the same first screen from a fixed buffer.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchReport.h"
#include "bench/FirstScreen.h"
#include "bench/ProcessFigures.h"
#include "console/KeyCode.h"
#include "tests/harness/FileContent.h"
#include "tests/harness/KeySequence.h"
#include "tests/harness/PseudoTerminal.h"
#include "tests/harness/TemporaryDirectory.h"
#include "tests/harness/TerminalScreen.h"
#include "tests/harness/Utf8.h"

namespace tolm::bench {

namespace {

using BenchClock = testing::TerminalClock;
using testing::compareScreens;
using testing::PseudoTerminal;
using testing::ScreenDifference;
using testing::TerminalScreen;
using testing::VisibleScreen;

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
  std::string program = TOLM_BINARY;
  std::string floor = TOLM_FLOOR_BINARY;
  std::string term = "xterm-256color";
  int runs = 5;
  double idleSeconds = 10;
  int quietMilliseconds = 200;
  bool showBytes = false;
};

constexpr const char* usage =
    "usage: tolm_bench [--runs=N] [--idle=SECONDS] [--quiet=MILLISECONDS] [--term=NAME]\n"
    "                  [--program=PATH] [--floor=PATH] [--bytes]\n"
    "  --runs     runs to take the medians of (5)\n"
    "  --idle     idle time measured in each run (10)\n"
    "  --quiet    output has ended when nothing more comes for this long (200)\n"
    "  --term     the terminal type the programs are told (xterm-256color)\n"
    "  --bytes    also show what the program wrote for the first screen and each key\n";

Options readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    auto value = [&](std::string_view name) -> std::optional<std::string> {
      if (argument.substr(0, name.size()) != name) return std::nullopt;
      return std::string(argument.substr(name.size()));
    };
    if (argument == "--help") {
      std::cout << usage;
      std::exit(0);
    } else if (argument == "--bytes") {
      options.showBytes = true;
    } else if (auto runs = value("--runs=")) {
      options.runs = std::stoi(*runs);
    } else if (auto idle = value("--idle=")) {
      options.idleSeconds = std::stod(*idle);
    } else if (auto quiet = value("--quiet=")) {
      options.quietMilliseconds = std::stoi(*quiet);
    } else if (auto term = value("--term=")) {
      options.term = *term;
    } else if (auto program = value("--program=")) {
      options.program = *program;
    } else if (auto floor = value("--floor=")) {
      options.floor = *floor;
    } else {
      throw std::invalid_argument("unknown option " + std::string(argument) + "\n" + usage);
    }
  }
  // The programs start in a directory of their own.
  options.program = std::filesystem::absolute(options.program).string();
  options.floor = std::filesystem::absolute(options.floor).string();
  if (options.runs < 1 || options.idleSeconds < 0 || options.quietMilliseconds < 1) {
    throw std::invalid_argument(usage);
  }
  return options;
}

constexpr std::string_view blankRow =
    "                                                                                ";

// A key as the terminal sends it, and a row of the screen that shows the key has done its work.
struct Action {
  std::string_view name;
  std::vector<std::string_view> setUp;  // keys sent and waited for first, not counted
  std::string_view key;
  int row;
  int column;
  std::string_view text;
};

// One session, in this order: each action starts where the one before it has left the screen.
const Action actions[] = {
    {"select a panel (1)", {}, "1", 5, 6, " ------------- "},
    {"prompt for a value (l)", {}, "l", 12, 4, "   l / mm  : ? "},
    {"type a digit (5)", {}, "5", 12, 17, "? 5"},
    {"accept the value (Enter)", {}, "\r", 6, 4, "   l =    5.00 mm      "},
    {"move with an arrow (Right)", {}, "\x1bOC", 5, 29, "   -------------   "},
    {"back to the menu (space)", {}, " ", 2, 29, " -------------------- "},
    {"screen saver on (Ctrl+U)", {}, "\x15", 30, 1, blankRow},
    {"screen saver off (space)", {}, " ", 1, 29, " Wire inductor design "},
    {"information page (F1)", {}, "\x1bOP", 30, 1, blankRow},
    {"leave the pages (F7)", {}, "\x1b[18~", 30, 5, "< F1 > : info"},
    {"failed calculation, rebuild (1 l 0 Enter)",
     {"1", "l", "0"},
     "\r",
     2,
     29,
     " -------------------- "},
};
constexpr std::string_view endKey = "\x1b[18~";  // F7: saves and ends

struct Notes {
  std::vector<std::string> lines;
  std::map<std::string, std::string> bytes;  // what was written, by action, of the last run
  void add(const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  }
};

bool showsFirstScreen(const TerminalScreen& screen) {
  for (int row = 1; row <= screenRows; ++row) {
    if (screen.rowText(row) != firstScreenRow(row)) return false;
  }
  return true;
}

// The part of row `row` from `column` on, as long as `text`, compared as characters.
bool rowReads(const TerminalScreen& screen, int row, int column, std::string_view text) {
  auto count = static_cast<int>(testing::utf8Characters(text).size());
  return testing::columns(screen.rowText(row), column, count) == text;
}

std::string screenDump(const TerminalScreen& screen) {
  std::string text;
  for (int row = 1; row <= screen.rows(); ++row) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d |", row);
    text += number + screen.rowText(row) + "|\n";
  }
  return text;
}

void noteUnknownSequences(const TerminalScreen& screen, std::string_view who, Notes& notes) {
  for (const auto& [sequence, count] : screen.unknownSequences()) {
    notes.add(std::string(who) + " wrote a sequence the emulation does not know: " + sequence);
  }
}

PseudoTerminal::Launch launchOf(const Options& options, const std::string& program,
                                const std::filesystem::path& directory) {
  PseudoTerminal::Launch launch;
  launch.arguments = {program};
  launch.environment = {"TERM=" + options.term, "LANG=C.UTF-8", "HOME=" + directory.string(),
                        "PATH=/usr/local/bin:/usr/bin:/bin"};
  launch.directory = directory;
  launch.rows = screenRows;
  launch.columns = screenColumns;
  return launch;
}

struct Started {
  double startupMilliseconds;
  std::size_t bytes;
};

Started startUp(PseudoTerminal& terminal, TerminalScreen& screen, std::string& written,
                const Options& options, std::string_view who) {
  auto sink = [&](std::string_view bytes) {
    screen.feed(bytes);
    written += bytes;
  };
  PseudoTerminal::Settled settled = terminal.settle(
      sink, [&] { return showsFirstScreen(screen); },
      std::chrono::milliseconds(options.quietMilliseconds), std::chrono::seconds(10));
  if (!settled.complete || !settled.lastByte) {
    throw std::runtime_error(std::string(who) +
                             " did not show the first main screen within 10 s; it shows:\n" +
                             screenDump(screen));
  }
  return {Milliseconds(*settled.lastByte - terminal.startTime()).count(), settled.bytes};
}

IdleFigures idleFigures(const ProcessSample& before, const ProcessSample& after, double bytes) {
  IdleFigures idle;
  idle.cpuMilliseconds = static_cast<double>(after.cpuTicks - before.cpuTicks) * 1000.0 /
                         static_cast<double>(clockTicksPerSecond());
  if (before.cpuNanoseconds && after.cpuNanoseconds) {
    idle.onCpuMicroseconds =
        static_cast<double>(*after.cpuNanoseconds - *before.cpuNanoseconds) / 1000.0;
  }
  idle.contextSwitches = static_cast<double>(after.contextSwitches - before.contextSwitches);
  if (before.timeslices && after.timeslices) {
    idle.timeslices = static_cast<double>(*after.timeslices - *before.timeslices);
  }
  idle.bytes = bytes;
  return idle;
}

ProcessSample sampleOrFail(pid_t process, std::string_view who) {
  std::optional<ProcessSample> sample = sampleProcess(process);
  if (!sample) throw std::runtime_error(std::string(who) + " ended while it was measured");
  return *sample;
}

RunFigures measureRun(const Options& options, Notes& notes, bool floorFirst, bool lastRun) {
  RunFigures figures;
  testing::TemporaryDirectory directory;
  testing::writeFile(directory.path() / valuesFileName, firstScreenValues);

  TerminalScreen floorScreen(screenRows, screenColumns);
  TerminalScreen programScreen(screenRows, screenColumns);
  std::string floorWritten, programWritten;

  // Which of the two starts first alternates from run to run, so that neither gains from it.
  std::optional<PseudoTerminal> floorTerminal, programTerminal;
  Started floorStart{}, programStart{};
  auto startFloor = [&] {
    floorTerminal.emplace(launchOf(options, options.floor, directory.path()));
    floorStart = startUp(*floorTerminal, floorScreen, floorWritten, options, "the floor program");
  };
  auto startProgram = [&] {
    programTerminal.emplace(launchOf(options, options.program, directory.path()));
    programStart = startUp(*programTerminal, programScreen, programWritten, options, "tolm");
  };
  if (floorFirst) {
    startFloor();
    startProgram();
  } else {
    startProgram();
    startFloor();
  }
  PseudoTerminal& floor = *floorTerminal;
  PseudoTerminal& program = *programTerminal;
  figures.floorStartup = floorStart.startupMilliseconds;
  figures.programStartup = programStart.startupMilliseconds;
  figures.floorBytes = static_cast<double>(floorStart.bytes);
  figures.programBytes = static_cast<double>(programStart.bytes);

  const VisibleScreen expected = expectedFirstScreen();
  for (const auto& [who, screen] :
       {std::pair{"the floor program", &floorScreen}, std::pair{"tolm", &programScreen}}) {
    ScreenDifference looks = compareScreens(expected, screen->visibleScreen());
    if (looks.cells > 0) {
      notes.add(std::string(who) + "'s first screen is not in the expected colours in " +
                std::to_string(looks.cells) + " cells");
    }
  }
  if (lastRun) {
    notes.bytes["first screen (tolm)"] = programWritten;
    notes.bytes["first screen (floor)"] = floorWritten;
  }

  // Idle, both at once: neither is given a key, and whatever they write is counted.
  double floorIdleBytes = 0, programIdleBytes = 0;
  ProcessSample floorBefore = sampleOrFail(floor.processId(), "the floor program");
  ProcessSample programBefore = sampleOrFail(program.processId(), "tolm");
  auto idleEnd = BenchClock::now() + std::chrono::duration_cast<BenchClock::duration>(
                                         std::chrono::duration<double>(options.idleSeconds));
  while (BenchClock::now() < idleEnd) {
    auto slice = std::min(idleEnd, BenchClock::now() + std::chrono::milliseconds(50));
    floor.readUntil(slice, [&](std::string_view bytes) {
      floorIdleBytes += static_cast<double>(bytes.size());
      floorScreen.feed(bytes);
    });
    slice = std::min(idleEnd, BenchClock::now() + std::chrono::milliseconds(50));
    program.readUntil(slice, [&](std::string_view bytes) {
      programIdleBytes += static_cast<double>(bytes.size());
      programScreen.feed(bytes);
    });
  }
  figures.floorIdle = idleFigures(floorBefore, sampleOrFail(floor.processId(), "the floor program"),
                                  floorIdleBytes);
  figures.programIdle =
      idleFigures(programBefore, sampleOrFail(program.processId(), "tolm"), programIdleBytes);

  figures.floorPeakKiB =
      static_cast<double>(sampleOrFail(floor.processId(), "the floor program").peakResidentKiB);
  floor.send("q");
  if (!floor.waitForExit(std::chrono::seconds(5)))
    notes.add("the floor program did not end on a key");

  auto quiet = std::chrono::milliseconds(options.quietMilliseconds);
  bool ended = false;
  for (const Action& action : actions) {
    KeyFigures key;
    if (ended) {
      figures.keys.push_back(key);
      continue;
    }
    auto feedProgram = [&](std::string_view bytes) { programScreen.feed(bytes); };
    for (std::string_view setUp : action.setUp) {
      program.send(setUp);
      program.settle(
          feedProgram, [] { return true; }, quiet, std::chrono::seconds(5));
    }
    VisibleScreen before = programScreen.visibleScreen();
    std::size_t textBefore = programScreen.textBytes();
    std::string written;
    BenchClock::time_point sent = program.send(action.key);
    PseudoTerminal::Settled settled = program.settle(
        [&](std::string_view bytes) {
          programScreen.feed(bytes);
          written += bytes;
        },
        [&] { return !written.empty(); }, quiet, std::chrono::seconds(5));
    ScreenDifference changed = compareScreens(before, programScreen.visibleScreen());
    key.bytes = static_cast<double>(settled.bytes);
    key.textBytes = static_cast<double>(programScreen.textBytes() - textBefore);
    key.changedCells = changed.cells;
    key.cellBytes = changed.characterBytes;
    if (settled.lastByte) key.responseMilliseconds = Milliseconds(*settled.lastByte - sent).count();
    if (!rowReads(programScreen, action.row, action.column, action.text)) {
      notes.add("after \"" + std::string(action.name) + "\" row " + std::to_string(action.row) +
                " does not read \"" + std::string(action.text) + "\"; the screen was:\n" +
                screenDump(programScreen));
    }
    if (lastRun) notes.bytes[std::string(action.name)] = written;
    figures.keys.push_back(key);
    if (!program.running()) {
      notes.add("tolm ended after \"" + std::string(action.name) + "\"");
      ended = true;
    }
  }

  if (!ended) {
    figures.programPeakKiB =
        static_cast<double>(sampleOrFail(program.processId(), "tolm").peakResidentKiB);
    program.send(endKey);
  }
  std::optional<PseudoTerminal::Exit> exit = program.waitForExit(std::chrono::seconds(5));
  if (!exit) {
    notes.add("tolm did not end on F7 at the menu level");
  } else {
    if (!WIFEXITED(exit->status) || WEXITSTATUS(exit->status) != 0) {
      notes.add("tolm ended with status " + std::to_string(exit->status));
    }
    if (ended) figures.programPeakKiB = static_cast<double>(exit->peakResidentKiB);
  }
  noteUnknownSequences(floorScreen, "the floor program", notes);
  noteUnknownSequences(programScreen, "tolm", notes);
  return figures;
}

int runBenchmark(int argc, char** argv) {
  Options options = readOptions(argc, argv);
  for (const std::string& path : {options.program, options.floor}) {
    if (access(path.c_str(), X_OK) != 0) {
      std::cerr << "tolm_bench: " << path << " is not there; build it first (make bench)\n";
      return 1;
    }
  }
  std::vector<RunFigures> runs;
  Notes notes;
  for (int run = 1; run <= options.runs; ++run) {
    std::cerr << "run " << run << " of " << options.runs << "\r" << std::flush;
    runs.push_back(measureRun(options, notes, run % 2 == 1, run == options.runs));
  }
  std::cerr << "                \r";
  std::vector<std::string_view> keyNames;
  for (const Action& action : actions) keyNames.push_back(action.name);
  printReport(std::cout, {options.term, options.idleSeconds}, keyNames, runs);
  if (!notes.lines.empty()) {
    std::cout << "\nNotes:\n";
    for (const std::string& line : notes.lines) std::cout << "- " << line << "\n";
  }
  if (options.showBytes) {
    std::cout << "\nWhat was written in the last run:\n";
    for (const auto& [name, bytes] : notes.bytes) {
      std::cout << "\n"
                << name << " (" << bytes.size() << " bytes):\n"
                << readableBytes(bytes) << "\n";
    }
  }
  return 0;
}

}  // namespace

}  // namespace tolm::bench

int main(int argc, char** argv) {
  try {
    return tolm::bench::runBenchmark(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tolm_bench: " << error.what() << "\n";
    return 1;
  }
}
