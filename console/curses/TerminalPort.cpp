#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalPort.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/TextConsole.h"
#include "console/curses/CellLook.h"
#include "console/curses/DescriptorOutput.h"
#include "console/curses/GridLayout.h"
#include "console/curses/KeyDecoding.h"
#include "console/curses/TerminalCapability.h"
#include "console/curses/TerminalColours.h"
#include "console/curses/TerminalCursor.h"
#include "console/curses/TerminalGlyphs.h"
#include "console/curses/TerminalKeyMap.h"
#include "console/curses/TerminalSignals.h"
#include "structures/Failure.h"

namespace tolm {

namespace {

// Long enough for a function key's sequence to arrive whole, short enough that Esc feels at once.
constexpr int escapeDelayMilliseconds = 25;

// Keys read from the terminal ahead of the program. Beyond them the terminal is left unread, so a
// paste waits in the system's terminal buffer (which then holds back the sender), not in memory.
constexpr std::size_t pendingKeyLimit = TextConsole::keyQueueLength;
// While keys are pending, the screen is shown at least this often.
constexpr std::chrono::milliseconds presentInterval{200};

termios terminalMode(int descriptor) {
  termios mode{};
  if (!isatty(descriptor) || !isatty(STDOUT_FILENO) || tcgetattr(descriptor, &mode) != 0) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  return mode;
}

// The character set and the keyboard follow the user's locale; numbers never do.
struct UserLocale {
  UserLocale() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
  }
};

// The curses session: started in the constructor, ended (the terminal's mode, cursor and screen
// given back) in the destructor, also when a later step of the set-up fails.
class CursesSession {
 public:
  CursesSession() : screen_(startScreen()) {
    if (screen_ == nullptr) throw std::runtime_error("cannot use this terminal (check TERM)");
  }
  ~CursesSession() { end(); }
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  void end() {
    if (screen_ == nullptr) return;
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
  }

 private:
  static SCREEN* startScreen() {
    if (!terminalPlacesCursor()) {
      const char* type = std::getenv("TERM");
      throw TerminalRefused(std::string("the terminal type \"") + (type ? type : "") +
                            "\" cannot place the cursor, and the screen needs it");
    }
    return newterm(nullptr, stdout, stdin);
  }

  SCREEN* screen_;
};

}  // namespace

struct TerminalPort::State {
  State();
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  void giveBack();
  void present(const TextConsole& console);
  void drawBorder();
  void drawNotice();
  void noteSize();
  bool readInput();
  void queue(const KeyCode& key);
  void skipUnknownSequence(bool controlSequence);
  struct Input {
    int kind = ERR;
    wint_t character = 0;
  };
  Input nextInput();
  using TimePoint = std::chrono::steady_clock::time_point;
  void waitForInput(const sigset_t& waitMask, bool watchTerminal, std::optional<TimePoint> until);
  void doDueWork();
  std::optional<TimePoint> dueTime() const;
  void checkEnd() const;
  std::vector<KeyCode> takePending();
  static void giveBackAtExit();

  static State* live;
  static constexpr int input = STDIN_FILENO;
  static constexpr int output = STDOUT_FILENO;
  termios savedMode;
  TerminalSignals signals;
  UserLocale locale;
  CursesSession session;
  TerminalColours colours;
  TerminalCursor cursor;
  TerminalGlyphs glyphs;
  TerminalKeyMap keys;

  GridPlacement placement;
  bool redrawAll = true;
  std::array<CellLook, TextConsole::rows * TextConsole::columns> shown{};
  std::deque<KeyCode> pending;
  std::chrono::steady_clock::time_point presentedAt{};
  bool hungUp = false;
  std::optional<Input> held;  // read ahead after an Esc
  bool givenBack = false;
  DueWork* dueWork = nullptr;
};

TerminalPort::State* TerminalPort::State::live = nullptr;

// A program that leaves through exit() gives the terminal back too.
void TerminalPort::State::giveBackAtExit() {
  if (live != nullptr) live->giveBack();
}

TerminalPort::State::State()
    : savedMode(terminalMode(input)), signals(input, savedMode), locale(), session() {
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  leaveok(stdscr, TRUE);
  typeahead(-1);
  set_escdelay(escapeDelayMilliseconds);
  curs_set(0);

  colours.setUp();
  cursor.setUp();
  glyphs.setUp();
  keys.setUp();
  // The background stays pair 0: curses would give its pair to every cell drawn in pair 0.
  bkgdset(' ');
  noteSize();

  signals.setRestoreText(capabilityText("sgr0") + capabilityText("op") + colours.crashText() +
                         capabilityText("cnorm") + cursor.crashText() + capabilityText("rmkx") +
                         capabilityText("rmcup"));
  static bool exitHookInstalled = false;
  if (!exitHookInstalled) exitHookInstalled = std::atexit(giveBackAtExit) == 0;
  live = this;
}

TerminalPort::State::~State() {
  giveBack();
}

void TerminalPort::State::giveBack() {
  if (givenBack) return;
  givenBack = true;
  if (live == this) live = nullptr;
  const SignalBlock block(TerminalSignals::releaseSignals());
  session.end();
  writeAll(output, colours.giveBackText() + cursor.giveBackText());
  tcsetattr(input, TCSANOW, &savedMode);
  signals.releaseTerminal();
}

void TerminalPort::State::noteSize() {
  placement = placeGrid(LINES, COLS);
  redrawAll = true;
}

void TerminalPort::State::present(const TextConsole& console) {
  presentedAt = std::chrono::steady_clock::now();
  if (!placement.fits) {
    cursor.place({}, 0, 0);
    if (redrawAll) drawNotice();
    return;
  }
  std::array<PaletteLevels, 16> palette;
  for (int index = 0; index < 16; ++index) palette[index] = console.palette(index);
  colours.apply(palette);

  if (redrawAll) {
    erase();
    drawBorder();
  }
  CursorPlace insertion{console.cursorShape(), console.cursorRow(), console.cursorColumn(),
                        console.textColour()};
  CursorPlace marked = drawnCursor(cursor.method(), insertion);
  for (int row = 1; row <= TextConsole::rows; ++row) {
    std::uint8_t colourBefore = rowStartColour;
    for (int column = 1; column <= TextConsole::columns; ++column) {
      CellLook look =
          withInkOfBlank(lookAt(console.cell(row, column), row, column, marked), colourBefore);
      colourBefore = look.colour;
      CellLook& drawn = shown[(row - 1) * TextConsole::columns + column - 1];
      if (!redrawAll && look == drawn) continue;
      glyphs.draw(placement.top + row - 1, placement.left + column - 1, look,
                  colours.pairOf(look.colour));
      drawn = look;
    }
  }
  redrawAll = false;
  cursor.place(insertion, placement.top, placement.left);
  refresh();
  colours.flush(output);
  cursor.show(output);
}

void TerminalPort::State::drawBorder() {
  const chtype blank = ' ' | COLOR_PAIR(colours.borderPair());
  for (int line = 0; line < LINES; ++line) {
    bool gridLine = line >= placement.top && line < placement.top + TextConsole::rows;
    for (int column = 0; column < COLS; ++column) {
      if (gridLine && column == placement.left) column += TextConsole::columns;
      if (column < COLS) mvaddch(line, column, blank);
    }
  }
}

void TerminalPort::State::drawNotice() {
  // In the terminal's own colours, which its user can read.
  erase();
  for (const PlacedText& text : sizeNotice(LINES, COLS)) {
    mvaddstr(text.line, text.column, text.text.c_str());
  }
  refresh();
  redrawAll = false;
}

TerminalPort::State::Input TerminalPort::State::nextInput() {
  if (held) return *std::exchange(held, std::nullopt);
  Input input;
  input.kind = get_wch(&input.character);
  return input;
}

bool TerminalPort::State::readInput() {
  bool pressed = false;
  // While the grid does not fit, reading goes on (a resize comes as input), and keys beyond the
  // limit are dropped.
  while (pending.size() < pendingKeyLimit || !placement.fits) {
    const Input input = nextInput();
    if (input.kind == ERR) break;
    if (input.kind == KEY_CODE_YES) {
      if (input.character == KEY_RESIZE) {
        noteSize();
        continue;
      }
      pressed = true;
      if (const KeyCode* key = keys.find(static_cast<int>(input.character))) {
        queue(*key);
      }
      continue;
    }
    pressed = true;
    if (input.character == chr::Escape) {
      // Curses has already waited for the rest of a known key's sequence: a sequence that follows
      // at once belongs to a key this terminal type does not describe, and must not arrive as text.
      Input after = nextInput();
      if (after.kind == OK && (after.character == '[' || after.character == 'O')) {
        skipUnknownSequence(after.character == '[');
        continue;
      }
      queue(characterKey(chr::Escape));
      held = after;
      continue;
    }
    if (auto key = decodeCharacter(static_cast<char32_t>(input.character))) queue(*key);
  }
  return pressed;
}

void TerminalPort::State::queue(const KeyCode& key) {
  if (pending.size() < pendingKeyLimit) pending.push_back(key);
}

void TerminalPort::State::skipUnknownSequence(bool controlSequence) {
  // A control sequence runs to its final byte (@ to ~); the other kind has one byte after the O.
  for (;;) {
    Input input = nextInput();
    bool text = input.kind == OK;
    if (text && controlSequence && input.character >= 0x20 && input.character <= 0x3F) continue;
    if (!(text && input.character >= 0x40 && input.character <= 0x7E)) held = input;
    return;
  }
}

// Waits for input on the terminal (when watched), a signal or the time given, whichever comes
// first.
void TerminalPort::State::waitForInput(const sigset_t& waitMask, bool watchTerminal,
                                       std::optional<TimePoint> until) {
  timespec timeout{};
  if (until) {
    auto left = std::max(*until - std::chrono::steady_clock::now(),
                         std::chrono::steady_clock::duration::zero());
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    timeout = {static_cast<time_t>(seconds.count()),
               static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
  }
  pollfd terminal{input, POLLIN, 0};
  int ready = ppoll(&terminal, watchTerminal ? 1 : 0, until ? &timeout : nullptr, &waitMask);
  if (ready <= 0 || !watchTerminal) return;
  if (terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) {
    hungUp = true;
    return;
  }
  // Readable with nothing to read: the terminal is gone.
  int waiting = 0;
  if (ioctl(input, FIONREAD, &waiting) == 0 && waiting == 0) hungUp = true;
}

void TerminalPort::State::doDueWork() {
  if (auto due = dueTime(); due && *due <= std::chrono::steady_clock::now()) dueWork->doDueWork();
}

std::optional<TerminalPort::State::TimePoint> TerminalPort::State::dueTime() const {
  if (dueWork == nullptr) return std::nullopt;
  return dueWork->dueTime();
}

void TerminalPort::State::checkEnd() const {
  if (TerminalSignals::endRequested() || hungUp) throw ProgramEnd{};
}

std::vector<KeyCode> TerminalPort::State::takePending() {
  std::vector<KeyCode> keys(pending.begin(), pending.end());
  pending.clear();
  return keys;
}

TerminalPort::TerminalPort() : state_(std::make_unique<State>()) {}

TerminalPort::~TerminalPort() = default;

std::vector<KeyCode> TerminalPort::takeWaitingKeys(const TextConsole& console) {
  State& state = *state_;
  state.checkEnd();
  state.readInput();
  if (!state.pending.empty() &&
      std::chrono::steady_clock::now() - state.presentedAt >= presentInterval) {
    state.present(console);
  }
  // While the terminal is too small to show the grid, keys wait for it to come back.
  if (!state_->placement.fits) return {};
  return state_->takePending();
}

std::vector<KeyCode> TerminalPort::awaitKeyPress(const TextConsole& console) {
  State& state = *state_;
  state.present(console);
  SignalBlock block(TerminalSignals::waitSignals());
  bool pressed = !state.pending.empty();
  for (;;) {
    if (state.readInput()) pressed = true;
    if (state.redrawAll) state.present(console);
    state.checkEnd();
    if (pressed && state.placement.fits) return state.takePending();
    state.doDueWork();
    state.waitForInput(block.previous(), true, state.dueTime());
  }
}

void TerminalPort::beep() {
  ::beep();
}

void TerminalPort::pause(const TextConsole& console, std::chrono::milliseconds duration) {
  State& state = *state_;
  state.present(console);
  SignalBlock block(TerminalSignals::waitSignals());
  auto deadline = std::chrono::steady_clock::now() + duration;
  for (;;) {
    state.readInput();
    if (state.redrawAll) state.present(console);
    state.checkEnd();
    if (deadline <= std::chrono::steady_clock::now()) return;
    state.doDueWork();
    auto due = state.dueTime();
    state.waitForInput(block.previous(), false, due ? std::min(*due, deadline) : deadline);
  }
}

void TerminalPort::setDueWork(DueWork* work) {
  state_->dueWork = work;
}

}  // namespace tolm
