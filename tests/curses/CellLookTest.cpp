#include "console/curses/CellLook.h"

#include <gtest/gtest.h>

namespace tolm {
namespace {

constexpr Cell digit{'5', 7};

TEST(CellLook, NoCursorShowsTheCellAsDrawn) {
  CursorPlace cursor{CursorShape::Hidden, 12, 19, 7};
  EXPECT_EQ(lookAt(digit, 12, 19, cursor), (CellLook{'5', 7, CursorMark::None}));
  EXPECT_EQ(lookAt(Cell{176, 14}, 1, 1, cursor), (CellLook{176, 14, CursorMark::None}));
}

TEST(CellLook, CursorMarksOnlyItsCellInTheTextColour) {
  struct Case {
    CursorShape shape;
    CursorMark mark;
  };
  for (Case c : {Case{CursorShape::WholeCell, CursorMark::WholeCell},
                 {CursorShape::LowerHalf, CursorMark::LowerHalf}}) {
    CursorPlace cursor{c.shape, 12, 19, 3};
    EXPECT_EQ(lookAt(digit, 12, 19, cursor), (CellLook{'5', 3, c.mark}));
    EXPECT_EQ(lookAt(digit, 12, 20, cursor).mark, CursorMark::None);
    EXPECT_EQ(lookAt(digit, 13, 19, cursor).mark, CursorMark::None);
  }
}

TEST(CellLook, PendingWrapMarksNoCell) {
  CursorPlace cursor{CursorShape::WholeCell, 12, 81, 7};
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(lookAt(digit, 12, column, cursor).mark, CursorMark::None);
  }
}

TEST(CellLook, BlanksTakeTheColourBeforeThemUnlessTheCursorMarksThem) {
  struct Case {
    CellLook look;
    CellLook shown;
  };
  const Case cases[] = {
      {{' ', 0, CursorMark::None}, {' ', 14, CursorMark::None}},
      {{0, 7, CursorMark::None}, {0, 14, CursorMark::None}},
      {{255, 3, CursorMark::None}, {255, 14, CursorMark::None}},
      {{'5', 7, CursorMark::None}, {'5', 7, CursorMark::None}},
      {{176, 3, CursorMark::None}, {176, 3, CursorMark::None}},
      {{' ', 3, CursorMark::WholeCell}, {' ', 3, CursorMark::WholeCell}},
      {{' ', 3, CursorMark::LowerHalf}, {' ', 3, CursorMark::LowerHalf}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withInkOfBlank(c.look, 14), c.shown) << int{c.look.character};
  }
}

}  // namespace
}  // namespace tolm
