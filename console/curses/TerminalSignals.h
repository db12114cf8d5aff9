#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace tolm {

// The signals the terminal adapter answers while it holds the terminal. SIGTERM, SIGHUP, SIGINT
// and SIGQUIT only raise a flag, and interrupt a wait, so the program ends through its normal
// way out. A crash signal gives the terminal back at once (the restore text, the saved terminal
// mode) and is then raised again under the handler that was there before.
class TerminalSignals {
 public:
  // Install before the terminal library starts, so that it leaves these signals alone.
  TerminalSignals(int ttyDescriptor, const termios& savedMode);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The text a crash writes to the terminal; until set, a crash writes nothing.
  void setRestoreText(std::string_view text);
  // After the terminal is given back, a crash leaves it alone, and the signals the terminal
  // library answered (job control, resize) have the handlers they had before it started.
  void releaseTerminal();

  static bool endRequested();

  // The ending signals and SIGWINCH, blocked while the adapter checks for them before a wait.
  static sigset_t waitSignals();
  // The ending, job-control and resize signals, blocked while the terminal is given back so that
  // no handler runs on a screen half torn down; one that comes meanwhile acts afterwards.
  static sigset_t releaseSignals();
};

// Blocks a set of signals for its lifetime; previous() is the mask to wait under.
class SignalBlock {
 public:
  explicit SignalBlock(const sigset_t& signals);
  ~SignalBlock();
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;
  const sigset_t& previous() const { return previous_; }

 private:
  sigset_t previous_;
};

}  // namespace tolm
