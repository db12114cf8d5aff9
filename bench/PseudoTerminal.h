#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm::bench {

using BenchClock = std::chrono::steady_clock;

// A program started in a pseudo-terminal of its own, its output read as it comes, each piece
// with the time it arrived.
class PseudoTerminal {
 public:
  struct Launch {
    std::vector<std::string> arguments;  // the program first
    std::vector<std::string> environment;
    std::filesystem::path directory;
    int rows = 30;
    int columns = 80;
  };

  explicit PseudoTerminal(const Launch& launch);  // throws std::runtime_error
  ~PseudoTerminal();                              // a program still running is killed
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  pid_t processId() const { return child_; }
  int descriptor() const { return master_; }
  // Taken by the program's process just before it became the program.
  BenchClock::time_point startTime() const { return start_; }

  // Output until `complete` holds and then nothing comes for `quiet`, or until `timeout`.
  struct Settled {
    bool complete = false;
    std::size_t bytes = 0;
    std::optional<BenchClock::time_point> lastByte;
  };
  using OutputSink = std::function<void(std::string_view)>;
  Settled settle(const OutputSink& sink, const std::function<bool()>& complete,
                 BenchClock::duration quiet, BenchClock::duration timeout);

  // Reads what comes until the time given; false once the terminal has closed.
  bool readUntil(BenchClock::time_point until, const OutputSink& sink);

  // Returns the time the bytes were all written.
  BenchClock::time_point send(std::string_view bytes);

  struct Exit {
    int status = 0;            // as waitpid gives it
    long peakResidentKiB = 0;  // of the whole life of the process
  };
  // False once the program has ended; its end is then kept for waitForExit.
  bool running();
  // Reads and drops output meanwhile; nothing when the program is still running at the end.
  std::optional<Exit> waitForExit(BenchClock::duration timeout);

 private:
  bool readOnce(int waitMilliseconds, const OutputSink& sink, bool& closed);
  int master_ = -1;
  pid_t child_ = -1;
  std::optional<Exit> exit_;
  BenchClock::time_point start_;
};

}  // namespace tolm::bench
