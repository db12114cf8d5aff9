#include "tests/support/FakeConsolePort.h"
#include "tests/harness/KeySequence.h"

namespace tolm::testing {

void FakeConsolePort::type(std::string_view keySequence) {
  for (auto& key : parseKeySequence(keySequence)) waiting_.push_back(std::move(key));
}

void FakeConsolePort::pressLater(std::string_view keySequence) {
  for (auto& key : parseKeySequence(keySequence)) later_.push_back(std::move(key));
}

void FakeConsolePort::pressModifierLater() {
  later_.emplace_back();
}

std::vector<KeyCode> FakeConsolePort::takeWaitingKeys(const TextConsole&) {
  std::vector<KeyCode> keys(waiting_.begin(), waiting_.end());
  waiting_.clear();
  return keys;
}

std::vector<KeyCode> FakeConsolePort::awaitKeyPress(const TextConsole&) {
  ++waits;
  if (later_.empty()) throw KeysExhausted{};
  KeyCode key = std::move(later_.front());
  later_.pop_front();
  if (key.empty()) return {};
  return {std::move(key)};
}

}  // namespace tolm::testing
