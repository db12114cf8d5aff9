#pragma once

#include <chrono>
#include <vector>

#include "console/KeyCode.h"

namespace tolm {

class TextConsole;

// The display and keyboard a TextConsole is shown on and fed from: a terminal in the program,
// a scripted fake in the tests.
class ConsolePort {
 public:
  virtual ~ConsolePort() = default;

  // The keys that are waiting now, oldest first; never blocks. While keys keep coming faster than
  // the program takes them, the port shows the console now and then, so the screen keeps up.
  virtual std::vector<KeyCode> takeWaitingKeys(const TextConsole& console) = 0;

  // Shows the console as it stands, then blocks until the next key press and returns its keys
  // (none for a press that yields no KeyCode, such as a modifier alone where it is reported).
  virtual std::vector<KeyCode> awaitKeyPress(const TextConsole& console) = 0;

  virtual void beep() = 0;

  // Shows the console, then waits for the given time.
  virtual void pause(const TextConsole& console, std::chrono::milliseconds duration) = 0;
};

}  // namespace tolm
