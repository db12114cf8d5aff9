#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/FileContent.h"
#include "tests/harness/KeySequence.h"
#include "tests/harness/PseudoTerminal.h"
#include "tests/harness/TemporaryDirectory.h"
#include "tests/harness/TerminalScreen.h"
#include "tests/harness/Utf8.h"

namespace tolm::e2e {

using testing::columns;
using testing::readFile;
using testing::TemporaryDirectory;
using testing::TerminalColour;
using testing::TerminalScreen;
using testing::writeFile;

// The real build/tolm in a pseudo-terminal of its own, its output read back through an emulated
// xterm: keys as a person types them, every cell with its colours, the exit status as waitpid
// gives it.
class TerminalSession {
 public:
  struct Options {
    std::filesystem::path directory;  // the working directory of the program
    std::vector<std::string> arguments = {};
    std::string term = "xterm-256color";
    std::string lang = "C.UTF-8";
    int width = 80;
    int height = 30;
  };

  // Returns once the program waits for its first key.
  explicit TerminalSession(const Options& options);

  // Keys in the form parseKeySequence reads ("2s12.5<Enter>", "<F1><PgDn><Esc>", "§"), one at a
  // time: each is sent once the program has taken the one before and waits for the next.
  void send(std::string_view keys);
  // The same keys in one write, as typed ahead of the program.
  void typeAhead(std::string_view keys);
  // Bytes as they are, as a paste sends them, in pieces as the terminal takes them, reading the
  // program's output meanwhile; returns once the program has read them all and waits for a key.
  void paste(std::string_view bytes);
  // The same, returning once the terminal has taken the last piece, the program still at work.
  void pasteAhead(std::string_view bytes);

  // The rows as shown so far, UTF-8, every column.
  std::vector<std::string> screen();
  // Row n, 1-based.
  std::string row(int n);
  // The emulated terminal, for cells and colours.
  const TerminalScreen& terminal();

  // Reads what the program writes until the condition holds for the screen; false when the time
  // runs out first.
  bool waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Waits until row n, from column c (1-based), reads text.
  bool waitForText(int row, int column, std::string_view text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Waits until the program has ended; false when the time runs out.
  bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  bool exited();
  // How the program waits now; Other once it has ended.
  testing::PseudoTerminal::Wait wait();
  // The bytes the program has read so far, from the terminal and from files; 0 once it has ended.
  std::uint64_t bytesRead();
  // The most memory the program has held resident so far, in KiB; 0 once it has ended.
  long peakResidentKiBSoFar();
  // The ended program's exit status, or 128 + n after signal n; -1 while it runs.
  int exitStatus();
  pid_t processId() const { return terminal_.processId(); }
  // The terminal's modes, as the program has left them.
  termios modes() const { return terminal_.modes(); }

 private:
  void press(const std::vector<std::string>& presses);
  void drain();
  // Until the program has read `bytes` in all and waits for input again (until a time too, if
  // so told), or has ended.
  void awaitKeyWait(std::uint64_t bytes, bool untilATime);

  testing::PseudoTerminal terminal_;
  TerminalScreen screen_;
};

}  // namespace tolm::e2e
