#pragma once

#include <string>

#include "console/curses/CellLook.h"

namespace tolm {

// How the line editor's insertion point shows: as a mark drawn into its cell, or as the
// terminal's own cursor where the terminal can set its shape, show it and hide it. The terminal's
// cursor costs a few bytes per key where a drawn mark costs a cell's colours twice over.
enum class CursorMethod { DrawnMark, TerminalCursor };

CursorMethod cursorMethodFor(bool shapeSettable, bool canShow, bool canHide);

// The terminal's cursor for the console's: at its cell (row and column from 1), as a steady
// block (shape 2) over the whole cell or a steady underline (shape 4) in its lower part. A hidden
// cursor, or one past column 80, shows nothing.
struct CursorLook {
  bool shown = false;
  int row = 1;
  int column = 1;
  int shape = 0;
  friend bool operator==(const CursorLook&, const CursorLook&) = default;
};

CursorLook cursorLookOf(const CursorPlace& cursor);

// The cursor whose mark is drawn into the grid: none where the terminal's cursor shows it.
CursorPlace drawnCursor(CursorMethod method, const CursorPlace& cursor);

// The terminal's cursor through curses: leaves it where the insertion point is, in its shape,
// and hidden at any other time.
class TerminalCursor {
 public:
  // After curses has started, with the cursor hidden.
  void setUp();
  CursorMethod method() const { return method_; }

  // Call after the grid is drawn and before the refresh; the grid's origin is counted from 0.
  void place(const CursorPlace& cursor, int top, int left);
  // Call after the refresh: shows the cursor placed, in its shape, or hides it.
  void show(int descriptor);

  // What gives the terminal's own cursor shape back, to be sent after curses has ended.
  std::string giveBackText() const;
  // The same for a crash.
  std::string crashText() const;

 private:
  CursorMethod method_ = CursorMethod::DrawnMark;
  std::string shapeCapability_;
  std::string resetCapability_;
  CursorLook wanted_;
  bool visible_ = false;
  int shapeSent_ = 0;
};

}  // namespace tolm
