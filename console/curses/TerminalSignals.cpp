#include "console/curses/TerminalSignals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tolm {

namespace {

constexpr std::array endingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array crashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Signals the terminal library may answer with handlers of its own.
constexpr std::array libraryHandledSignals = {SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT, SIGWINCH};

// Read by the handlers; written only while the signals are installed and before they can fire.
volatile sig_atomic_t endSignal = 0;
volatile sig_atomic_t terminalHeld = 0;
int crashDescriptor = -1;
termios crashMode{};
char restoreText[1024];
std::size_t restoreLength = 0;
struct sigaction previousActions[NSIG];

void onEndingSignal(int signal) {
  endSignal = signal;
}

void onCrash(int signal) {
  if (terminalHeld) {
    const char* text = restoreText;
    std::size_t left = restoreLength;
    while (left > 0) {
      ssize_t written = write(crashDescriptor, text, left);
      if (written <= 0) break;
      text += written;
      left -= static_cast<std::size_t>(written);
    }
    tcsetattr(crashDescriptor, TCSANOW, &crashMode);
    terminalHeld = 0;
  }
  sigaction(signal, &previousActions[signal], nullptr);
  raise(signal);
}

void install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait must return when the signal comes
  sigaction(signal, &action, &previousActions[signal]);
}

}  // namespace

TerminalSignals::TerminalSignals(int ttyDescriptor, const termios& savedMode) {
  crashDescriptor = ttyDescriptor;
  crashMode = savedMode;
  restoreLength = 0;
  endSignal = 0;
  for (int signal : endingSignals) install(signal, onEndingSignal);
  for (int signal : crashSignals) install(signal, onCrash);
  for (int signal : libraryHandledSignals) sigaction(signal, nullptr, &previousActions[signal]);
}

TerminalSignals::~TerminalSignals() {
  terminalHeld = 0;
  for (int signal : endingSignals) sigaction(signal, &previousActions[signal], nullptr);
  for (int signal : crashSignals) sigaction(signal, &previousActions[signal], nullptr);
}

void TerminalSignals::setRestoreText(std::string_view text) {
  terminalHeld = 0;
  restoreLength = std::min(text.size(), sizeof restoreText);
  std::memcpy(restoreText, text.data(), restoreLength);
  terminalHeld = 1;
}

void TerminalSignals::releaseTerminal() {
  terminalHeld = 0;
  // The terminal library's handlers would work on a screen that no longer exists.
  for (int signal : libraryHandledSignals) sigaction(signal, &previousActions[signal], nullptr);
}

bool TerminalSignals::endRequested() {
  return endSignal != 0;
}

sigset_t TerminalSignals::waitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : endingSignals) sigaddset(&signals, signal);
  sigaddset(&signals, SIGWINCH);
  return signals;
}

sigset_t TerminalSignals::releaseSignals() {
  sigset_t signals = waitSignals();
  for (int signal : libraryHandledSignals) sigaddset(&signals, signal);
  return signals;
}

SignalBlock::SignalBlock(const sigset_t& signals) {
  sigprocmask(SIG_BLOCK, &signals, &previous_);
}

SignalBlock::~SignalBlock() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace tolm
