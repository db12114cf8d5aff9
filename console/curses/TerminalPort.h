#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "console/ConsolePort.h"
#include "console/DueWork.h"

namespace tolm {

// A terminal the screen cannot be shown on at all, such as one that cannot place the cursor: the
// program refuses it before taking it over.
class TerminalRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user's terminal, through curses: shows the TextConsole's 80 x 30 grid (centred, in its
// palette, with code-page-437 glyphs) and decodes the terminal's keys into KeyCodes.
// Construction takes over the terminal; destruction, or any way out of the program (a
// termination or crash signal), gives it back as it was.
class TerminalPort : public ConsolePort {
 public:
  // Throws TerminalRefused for a terminal that cannot place the cursor, std::runtime_error when
  // there is no usable terminal.
  TerminalPort();
  ~TerminalPort() override;
  TerminalPort(const TerminalPort&) = delete;
  TerminalPort& operator=(const TerminalPort&) = delete;

  std::vector<KeyCode> takeWaitingKeys(const TextConsole& console) override;
  // Throws ProgramEnd when SIGTERM, SIGHUP, SIGINT or SIGQUIT arrives, or the terminal goes away.
  std::vector<KeyCode> awaitKeyPress(const TextConsole& console) override;
  void beep() override;
  void pause(const TextConsole& console, std::chrono::milliseconds duration) override;

  // Work the waits for keys and pauses do when it falls due; none by default. The work must stay
  // alive while it is set.
  void setDueWork(DueWork* work);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tolm
