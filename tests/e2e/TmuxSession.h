#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/PipedCommand.h"
#include "tests/harness/KeySequence.h"
#include "tests/harness/TemporaryDirectory.h"
#include "tests/harness/TerminalScreen.h"

namespace tolm::e2e {

// The real build/tolm in a pane of its own tmux server: for what only a terminal other than the
// emulated xterm shows (other terminal types, tmux's own palette, a pane resized).
class TmuxSession {
 public:
  struct Options {
    std::filesystem::path directory;  // the working directory of the program
    std::string term = "tmux-256color";
    std::string lang = "C.UTF-8";
    int width = 80;
    int height = 30;
  };

  explicit TmuxSession(const Options& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys in the form parseKeySequence reads ("1<F7>"), all in one tmux command.
  void send(std::string_view keys);

  // The pane's rows, each padded with blanks to the pane's width (counted in characters).
  std::vector<std::string> screen() const;
  std::string row(int n) const;
  // The pane with its colours as tmux holds them, read back cell by cell.
  std::unique_ptr<testing::TerminalScreen> cells() const;

  // Polls the screen until the condition holds; false when the time runs out.
  bool waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
  // Waits until the program has ended; false when the time runs out.
  bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
  // The ended program's exit status, as the pane's shell recorded it; -1 before.
  int exitStatus() const;
  void resize(int width, int height);

 private:
  PipedResult tmux(std::vector<std::string> arguments) const;
  testing::TemporaryDirectory status_;  // where the pane's shell records the exit status
  std::string socket_;
  int width_;
  int height_;
};

}  // namespace tolm::e2e
