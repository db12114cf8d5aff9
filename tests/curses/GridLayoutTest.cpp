#include "console/curses/GridLayout.h"

#include <gtest/gtest.h>

namespace tolm {
namespace {

TEST(GridLayout, CentresTheGridWhereItFits) {
  struct Case {
    int lines, columns;
    bool fits;
    int top, left;
  };
  for (Case c : {Case{30, 80, true, 0, 0},
                 {43, 132, true, 6, 26},
                 {31, 81, true, 0, 0},
                 {50, 200, true, 10, 60},
                 {29, 80, false, 0, 0},
                 {30, 79, false, 0, 0},
                 {20, 70, false, 0, 0}}) {
    GridPlacement placement = placeGrid(c.lines, c.columns);
    EXPECT_EQ(placement.fits, c.fits) << c.columns << " x " << c.lines;
    if (c.fits) {
      EXPECT_EQ(placement.top, c.top);
      EXPECT_EQ(placement.left, c.left);
    }
  }
}

TEST(GridLayout, SizeNoticeAtTheSizeOfAnUsualSmallTerminal) {
  std::vector<PlacedText> expected = {{9, 22, "The terminal is too small."},
                                      {10, 19, "Please make it at least 80 x 30."}};
  EXPECT_EQ(sizeNotice(20, 70), expected);
  EXPECT_EQ(sizeNotice(1, 10), (std::vector<PlacedText>{{0, 1, "80 x 30"}}));
  EXPECT_EQ(sizeNotice(3, 4), (std::vector<PlacedText>{{1, 0, "80 x"}}));
  EXPECT_TRUE(sizeNotice(0, 0).empty());
}

TEST(GridLayout, SizeNoticeStaysInsideEveryTerminal) {
  for (int lines = 1; lines < 30; ++lines) {
    for (int columns = 1; columns < 80; ++columns) {
      std::vector<PlacedText> notice = sizeNotice(lines, columns);
      ASSERT_FALSE(notice.empty());
      std::string all;
      for (const PlacedText& text : notice) {
        all += text.text;
        EXPECT_GE(text.line, 0);
        EXPECT_LT(text.line, lines);
        EXPECT_GE(text.column, 0);
        EXPECT_LE(text.column + static_cast<int>(text.text.size()), columns)
            << columns << " x " << lines;
      }
      if (columns >= 2) {
        EXPECT_NE(all.find("80"), std::string::npos) << columns << " x " << lines;
      }
    }
  }
}

}  // namespace
}  // namespace tolm
