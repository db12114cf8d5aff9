#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsolePort.h"
#include "console/TextConsole.h"

namespace tolm::testing {

// Thrown when the program waits for a key and the script has none left: it ends a scenario.
struct KeysExhausted {};

// A keyboard that replays a script of keys. Keys given with type() are waiting before the program
// looks; keys given with pressLater() arrive only when the program blocks for a key press, one
// press at a time, as a user typing after the screen has been shown.
class FakeConsolePort : public ConsolePort {
 public:
  void type(std::string_view keySequence);
  void pressLater(std::string_view keySequence);
  // A later press that yields no KeyCode, such as Shift alone: it ends a wait but queues nothing.
  void pressModifierLater();

  std::vector<KeyCode> takeWaitingKeys(const TextConsole& console) override;
  std::vector<KeyCode> awaitKeyPress(const TextConsole& console) override;
  void beep() override { ++beeps; }
  void pause(const TextConsole&, std::chrono::milliseconds) override { ++pauses; }

  int beeps = 0;
  int pauses = 0;
  int waits = 0;  // how often the program blocked for a key

 private:
  std::deque<KeyCode> waiting_;
  std::deque<KeyCode> later_;
};

}  // namespace tolm::testing
