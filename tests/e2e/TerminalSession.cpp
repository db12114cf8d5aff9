#include "tests/e2e/TerminalSession.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "console/KeyCode.h"
#include "tests/harness/KeySequence.h"
#include "tests/harness/Utf8.h"

extern char** environ;

namespace tolm::e2e {

namespace {

using testing::TerminalClock;

// This process's environment for the program, with the terminal and locale of the options: no
// LC_ variable, and no LINES or COLUMNS, which curses would take over the terminal's size.
std::vector<std::string> environmentFor(const TerminalSession::Options& options) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view variable = *entry;
    std::string_view name = variable.substr(0, variable.find('='));
    if (name == "TERM" || name == "LANG" || name.substr(0, 3) == "LC_" || name == "LINES" ||
        name == "COLUMNS") {
      continue;
    }
    environment.emplace_back(variable);
  }
  environment.push_back("TERM=" + options.term);
  environment.push_back("LANG=" + options.lang);
  return environment;
}

testing::PseudoTerminal::Launch launchOf(const TerminalSession::Options& options) {
  testing::PseudoTerminal::Launch launch;
  launch.arguments = {TOLM_BINARY};
  launch.arguments.insert(launch.arguments.end(), options.arguments.begin(),
                          options.arguments.end());
  launch.environment = environmentFor(options);
  launch.directory = options.directory;
  launch.rows = options.height;
  launch.columns = options.width;
  return launch;
}

bool continuesCharacter(const KeyCode& key) {
  return key.isCharacter() && (key.code() & 0xc0) == 0x80;
}

}  // namespace

TerminalSession::TerminalSession(const Options& options)
    : terminal_(launchOf(options)), screen_(options.height, options.width) {
  awaitKeyWait(0, false);
}

void TerminalSession::send(std::string_view keys) {
  // The bytes of one UTF-8 character in the keys ("§") are one key press.
  std::vector<std::string> presses;
  for (const KeyCode& key : parseKeySequence(keys)) {
    if (continuesCharacter(key) && !presses.empty()) {
      presses.back() += key.bytes();
    } else {
      presses.push_back(screen_.keyBytes(key));
    }
  }
  press(presses);
}

void TerminalSession::typeAhead(std::string_view keys) {
  std::string bytes;
  for (const KeyCode& key : parseKeySequence(keys)) bytes += screen_.keyBytes(key);
  press({bytes});
}

void TerminalSession::paste(std::string_view bytes) {
  std::optional<testing::PseudoTerminal::Reading> before = terminal_.reading();
  if (!before) throw std::runtime_error("the program ended before the paste");
  pasteAhead(bytes);
  awaitKeyWait(before->bytesRead + bytes.size(), false);
}

void TerminalSession::pasteAhead(std::string_view bytes) {
  constexpr std::size_t piece = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    terminal_.send(bytes.substr(at, piece));
    drain();
  }
}

void TerminalSession::press(const std::vector<std::string>& presses) {
  for (const std::string& bytes : presses) {
    std::optional<testing::PseudoTerminal::Reading> before = terminal_.reading();
    if (!before) {
      throw std::runtime_error("the program ended before the key " + readableBytes(bytes));
    }
    terminal_.send(bytes);
    // After a lone Esc, curses waits a moment for the rest of a key's sequence: a key sent then
    // would join it. Otherwise a wait for a key until a time (a print job open) is a wait too.
    awaitKeyWait(before->bytesRead + bytes.size(), bytes != "\x1b");
  }
}

void TerminalSession::awaitKeyWait(std::uint64_t bytes, bool untilATime) {
  using Wait = testing::PseudoTerminal::Wait;
  // Long enough for a program under valgrind on a busy machine; only a fault waits it out.
  const auto deadline = TerminalClock::now() + std::chrono::seconds(60);
  auto feed = [&](std::string_view output) { screen_.feed(output); };
  for (;;) {
    std::optional<testing::PseudoTerminal::Reading> reading = terminal_.reading();
    if (!reading) return;
    bool waits = reading->wait == Wait::ForInput ||
                 (untilATime && reading->wait == Wait::ForInputUntilATime);
    if (reading->bytesRead >= bytes && waits) return;
    if (TerminalClock::now() >= deadline) {
      throw std::runtime_error("the program did not come back for a key within 60 s");
    }
    // Checked again each few milliseconds, sooner when the program writes.
    if (!terminal_.readSome(TerminalClock::now() + std::chrono::milliseconds(2), feed)) {
      terminal_.waitForExit(std::chrono::seconds(1), feed);
    }
  }
}

void TerminalSession::drain() {
  terminal_.readSome(TerminalClock::now(), [&](std::string_view output) { screen_.feed(output); });
}

std::vector<std::string> TerminalSession::screen() {
  drain();
  return screen_.rowTexts();
}

std::string TerminalSession::row(int n) {
  drain();
  return screen_.rowText(n);
}

const TerminalScreen& TerminalSession::terminal() {
  drain();
  return screen_;
}

bool TerminalSession::waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
                              std::chrono::milliseconds timeout) {
  const auto deadline = TerminalClock::now() + timeout;
  auto feed = [&](std::string_view output) { screen_.feed(output); };
  for (;;) {
    drain();
    if (condition(screen_.rowTexts())) return true;
    if (TerminalClock::now() >= deadline) return false;
    if (!terminal_.readSome(deadline, feed)) {
      terminal_.waitForExit(std::chrono::seconds(1), feed);
      return condition(screen_.rowTexts());  // it has ended: nothing more comes
    }
  }
}

bool TerminalSession::waitForText(int row, int column, std::string_view text,
                                  std::chrono::milliseconds timeout) {
  const auto count = static_cast<int>(testing::utf8Characters(text).size());
  return waitFor(
      [&](const std::vector<std::string>& rows) {
        return row >= 1 && row <= static_cast<int>(rows.size()) &&
               testing::columns(rows[static_cast<std::size_t>(row - 1)], column, count) == text;
      },
      timeout);
}

bool TerminalSession::waitForExit(std::chrono::milliseconds timeout) {
  return terminal_.waitForExit(timeout, [&](std::string_view output) { screen_.feed(output); })
      .has_value();
}

testing::PseudoTerminal::Wait TerminalSession::wait() {
  std::optional<testing::PseudoTerminal::Reading> reading = terminal_.reading();
  return reading ? reading->wait : testing::PseudoTerminal::Wait::Other;
}

std::uint64_t TerminalSession::bytesRead() {
  std::optional<testing::PseudoTerminal::Reading> reading = terminal_.reading();
  return reading ? reading->bytesRead : 0;
}

long TerminalSession::peakResidentKiBSoFar() {
  std::ifstream status("/proc/" + std::to_string(processId()) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

bool TerminalSession::exited() {
  return !terminal_.running();
}

int TerminalSession::exitStatus() {
  std::optional<testing::PseudoTerminal::Exit> exit =
      terminal_.waitForExit(std::chrono::seconds(0));
  if (!exit) return -1;
  if (WIFSIGNALED(exit->status)) return 128 + WTERMSIG(exit->status);
  return WIFEXITED(exit->status) ? WEXITSTATUS(exit->status) : -1;
}

}  // namespace tolm::e2e
