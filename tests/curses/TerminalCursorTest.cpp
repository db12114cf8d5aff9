#include "console/curses/TerminalCursor.h"

#include <gtest/gtest.h>

namespace tolm {
namespace {

TEST(TerminalCursor, UsedOnlyWhereItsShapeCanBeSetAndItCanBeShownAndHidden) {
  struct Case {
    bool shape, show, hide;
    CursorMethod method;
  };
  for (Case c : {Case{true, true, true, CursorMethod::TerminalCursor},
                 {false, true, true, CursorMethod::DrawnMark},
                 {true, false, true, CursorMethod::DrawnMark},
                 {true, true, false, CursorMethod::DrawnMark}}) {
    EXPECT_EQ(cursorMethodFor(c.shape, c.show, c.hide), c.method) << c.shape << c.show << c.hide;
  }
}

TEST(TerminalCursor, BlockInOverwriteUnderlineInInsertNothingOtherwise) {
  struct Case {
    CursorPlace place;
    CursorLook look;
  };
  const Case cases[] = {
      {{CursorShape::WholeCell, 12, 19, 7}, {true, 12, 19, 2}},
      {{CursorShape::LowerHalf, 12, 19, 7}, {true, 12, 19, 4}},
      {{CursorShape::WholeCell, 30, 80, 7}, {true, 30, 80, 2}},
      {{CursorShape::Hidden, 12, 19, 7}, {}},
      {{CursorShape::WholeCell, 12, 81, 7}, {}},  // pending wrap
      {{CursorShape::LowerHalf, 12, 81, 7}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cursorLookOf(c.place), c.look)
        << static_cast<int>(c.place.shape) << " at " << c.place.row << "," << c.place.column;
  }
}

TEST(TerminalCursor, NoMarkIsDrawnWhereTheTerminalShowsTheCursor) {
  const Cell digit{'5', 7};
  for (CursorShape shape : {CursorShape::WholeCell, CursorShape::LowerHalf}) {
    CursorPlace cursor{shape, 12, 19, 3};
    CursorPlace own = drawnCursor(CursorMethod::TerminalCursor, cursor);
    EXPECT_EQ(lookAt(digit, 12, 19, own), (CellLook{'5', 7, CursorMark::None}));
    CursorPlace drawn = drawnCursor(CursorMethod::DrawnMark, cursor);
    EXPECT_NE(lookAt(digit, 12, 19, drawn).mark, CursorMark::None);
  }
}

}  // namespace
}  // namespace tolm
