#include "tests/e2e/TmuxSession.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "console/KeyCode.h"
#include "tests/harness/FileContent.h"
#include "tests/harness/KeySequence.h"
#include "tests/harness/Utf8.h"

namespace tolm::e2e {
namespace {

std::string shellQuote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

// tmux's name of a key that is no plain character; empty for a plain one.
std::string tmuxName(const KeyCode& key) {
  static const std::pair<unsigned char, const char*> extended[] = {
      {scan::F1, "F1"},
      {scan::F2, "F2"},
      {scan::F3, "F3"},
      {scan::F4, "F4"},
      {scan::F5, "F5"},
      {scan::F6, "F6"},
      {scan::F7, "F7"},
      {scan::F8, "F8"},
      {scan::F9, "F9"},
      {scan::F10, "F10"},
      {scan::F11, "F11"},
      {scan::F12, "F12"},
      {scan::Up, "Up"},
      {scan::Down, "Down"},
      {scan::Left, "Left"},
      {scan::Right, "Right"},
      {scan::PageUp, "PPage"},
      {scan::PageDown, "NPage"},
      {scan::Home, "Home"},
      {scan::End, "End"},
      {scan::Insert, "IC"},
      {scan::Delete, "DC"},
      {scan::CtrlLeft, "C-Left"},
      {scan::CtrlRight, "C-Right"},
      {scan::CtrlEnd, "C-End"},
      {scan::CtrlHome, "C-Home"},
      {scan::CtrlPageUp, "C-PPage"},
      {scan::CtrlPageDown, "C-NPage"},
  };
  if (isExtended(key)) {
    for (const auto& [code, name] : extended) {
      if (code == lastCharacter(key)) return name;
    }
    throw std::invalid_argument("no tmux key for " + describeKey(key));
  }
  switch (lastCharacter(key)) {
    case chr::Enter:
      return "Enter";
    case chr::Escape:
      return "Escape";
    case chr::Tab:
      return "Tab";
    case chr::Backspace:
      return "BSpace";
    default:
      break;
  }
  if (lastCharacter(key) >= 1 && lastCharacter(key) <= 26) {
    return std::string("C-") + static_cast<char>('a' + lastCharacter(key) - 1);
  }
  return "";
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

TmuxSession::TmuxSession(const Options& options) : width_(options.width), height_(options.height) {
  static std::atomic<int> sessions{0};
  socket_ = "tolm-e2e-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
  // The pane's shell records the exit status once the program has ended: tmux can mark a pane
  // dead before it has collected the status.
  std::string status = (status_.path() / "status").string();
  std::string command =
      "env TERM=" + shellQuote(options.term) + " LANG=" + shellQuote(options.lang) +
      " LC_ALL= " + shellQuote(TOLM_BINARY) + "; echo $? >" + shellQuote(status + ".new") +
      " && mv " + shellQuote(status + ".new") + " " + shellQuote(status);
  auto started = tmux({"new-session", "-d", "-s", "main", "-x", std::to_string(width_), "-y",
                       std::to_string(height_), "-c", options.directory.string(), command, ";",
                       "set-option", "-t", "main", "remain-on-exit", "on"});
  if (started.status != 0) throw std::runtime_error("tmux did not start");
}

TmuxSession::~TmuxSession() {
  try {
    tmux({"kill-server"});
  } catch (const std::exception&) {
    // a server that cannot be reached has nothing left to end
  }
}

PipedResult TmuxSession::tmux(std::vector<std::string> arguments) const {
  std::vector<std::string> argv{"tmux", "-u", "-f", "/dev/null", "-L", socket_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runPiped(argv, status_.path());
}

void TmuxSession::send(std::string_view keys) {
  std::vector<std::string> arguments;
  std::string literal;
  auto sendKey = [&](std::vector<std::string> words) {
    if (!arguments.empty()) arguments.emplace_back(";");
    arguments.insert(arguments.end(), {"send-keys", "-t", "main"});
    arguments.insert(arguments.end(), words.begin(), words.end());
  };
  auto flush = [&] {
    if (literal.empty()) return;
    // An argument ending in ";" would end the tmux command.
    if (literal.back() == ';') literal.insert(literal.size() - 1, "\\");
    sendKey({"-l", literal});
    literal.clear();
  };
  for (const KeyCode& key : parseKeySequence(keys)) {
    std::string name = tmuxName(key);
    if (name.empty()) {
      literal += key.bytes();
    } else {
      flush();
      sendKey({name});
    }
  }
  flush();
  if (!arguments.empty()) tmux(arguments);
}

std::vector<std::string> TmuxSession::screen() const {
  auto captured = tmux({"capture-pane", "-p", "-N", "-t", "main"});
  std::vector<std::string> rows;
  std::istringstream lines(captured.output);
  std::string line;
  while (static_cast<int>(rows.size()) < height_ && std::getline(lines, line)) {
    auto length = static_cast<int>(testing::utf8Characters(line).size());
    if (length < width_) line.append(static_cast<std::size_t>(width_ - length), ' ');
    rows.push_back(line);
  }
  while (static_cast<int>(rows.size()) < height_) rows.emplace_back(width_, ' ');
  return rows;
}

std::string TmuxSession::row(int n) const {
  return screen().at(static_cast<std::size_t>(n - 1));
}

std::unique_ptr<testing::TerminalScreen> TmuxSession::cells() const {
  std::string captured = tmux({"capture-pane", "-p", "-e", "-N", "-t", "main"}).output;
  auto screen = std::make_unique<testing::TerminalScreen>(height_, width_);
  // Row after row from the left edge, with no line feed after the last, which would scroll.
  std::istringstream lines(captured);
  std::string line;
  for (int row = 1; row <= height_ && std::getline(lines, line); ++row) {
    screen->feed("\x1b[" + std::to_string(row) + "H" + line);
  }
  return screen;
}

bool TmuxSession::waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
                          std::chrono::milliseconds timeout) const {
  return eventually([&] { return condition(screen()); }, timeout);
}

bool TmuxSession::waitForExit(std::chrono::milliseconds timeout) const {
  return eventually([&] { return std::filesystem::exists(status_.path() / "status"); }, timeout);
}

int TmuxSession::exitStatus() const {
  std::string status = testing::readFile(status_.path() / "status");
  return status.empty() ? -1 : std::atoi(status.c_str());
}

void TmuxSession::resize(int width, int height) {
  width_ = width;
  height_ = height;
  tmux({"resize-window", "-t", "main", "-x", std::to_string(width), "-y", std::to_string(height)});
}

}  // namespace tolm::e2e
