#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalCursor.h"

#include <curses.h>
#include <unistd.h>

#include <cerrno>

#include "console/curses/DescriptorOutput.h"
#include "console/curses/TerminalCapability.h"

namespace tolm {

CursorMethod cursorMethodFor(bool shapeSettable, bool canShow, bool canHide) {
  return shapeSettable && canShow && canHide ? CursorMethod::TerminalCursor
                                             : CursorMethod::DrawnMark;
}

CursorLook cursorLookOf(const CursorPlace& cursor) {
  if (cursor.shape == CursorShape::Hidden || cursor.column > TextConsole::columns) return {};
  return {true, cursor.row, cursor.column, cursor.shape == CursorShape::WholeCell ? 2 : 4};
}

CursorPlace drawnCursor(CursorMethod method, const CursorPlace& cursor) {
  if (method == CursorMethod::DrawnMark) return cursor;
  CursorPlace none = cursor;
  none.shape = CursorShape::Hidden;
  return none;
}

void TerminalCursor::setUp() {
  shapeCapability_ = capabilityText("Ss");
  resetCapability_ = capabilityText("Se");
  method_ = cursorMethodFor(!shapeCapability_.empty(), !capabilityText("cnorm").empty(),
                            !capabilityText("civis").empty());
}

void TerminalCursor::place(const CursorPlace& cursor, int top, int left) {
  wanted_ = method_ == CursorMethod::TerminalCursor ? cursorLookOf(cursor) : CursorLook{};
  if (wanted_.shown) {
    leaveok(stdscr, FALSE);
    move(top + wanted_.row - 1, left + wanted_.column - 1);
    return;
  }
  leaveok(stdscr, TRUE);
  // Hidden before the refresh, so that it does not travel with the update.
  if (visible_) curs_set(0);
  visible_ = false;
}

void TerminalCursor::show(int descriptor) {
  if (!wanted_.shown) return;
  if (wanted_.shape != shapeSent_) {
    if (const char* text = tiparm(shapeCapability_.c_str(), wanted_.shape)) {
      writeAll(descriptor, text);
    }
    shapeSent_ = wanted_.shape;
  }
  if (!visible_) curs_set(1);
  visible_ = true;
}

std::string TerminalCursor::giveBackText() const {
  return shapeSent_ != 0 ? resetCapability_ : std::string();
}

std::string TerminalCursor::crashText() const {
  return method_ == CursorMethod::TerminalCursor ? resetCapability_ : std::string();
}

}  // namespace tolm
