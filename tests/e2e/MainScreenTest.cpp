#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/TmuxSession.h"
#include "tests/e2e/ValuesLine.h"

namespace tolm::e2e {
namespace {

TEST(MainScreen, FreshStartShowsEveryValueZero) {
  TemporaryDirectory directory;
  TmuxSession session({.directory = directory.path()});
  auto expected = freshMainScreen();
  bool shown = session.waitFor([&](const auto& rows) { return rows == expected; });
  auto rows = session.screen();
  for (int r = 0; r < 30; ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r + 1;
  EXPECT_TRUE(shown);
}

struct ColouredCell {
  int row;
  int column;
  int colour;
  const char* what;
};

// Cells drawn in palette entry i show as terminal colour i, always on entry 0.
TEST(MainScreen, CellsShowTheirPaletteEntryOnTheBackground) {
  TemporaryDirectory directory;
  TmuxSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));

  const ColouredCell cells[] = {
      {1, 1, 14, "band"},
      {1, 80, 14, "band"},
      {1, 30, 3, "title"},
      {1, 50, 3, "title"},
      {2, 31, 3, "underline"},
      {4, 8, 14, "panel 1 title"},
      {15, 60, 14, "panel 6 title"},
      {6, 12, 7, "wire.l"},
      {22, 62, 7, "coil2.L"},
      {23, 10, 7, "spiral.Di"},
      {29, 1, 3, "rule"},
      {29, 80, 3, "rule"},
      {30, 5, 3, "status line"},
      {30, 72, 3, "status line"},
  };
  auto colours = session.cellColours();
  for (const auto& cell : cells) {
    EXPECT_EQ(colours[cell.row - 1][cell.column - 1].foreground, cell.colour)
        << cell.what << " at row " << cell.row << ", column " << cell.column;
  }
  for (int r = 0; r < 30; ++r) {
    for (int c = 0; c < 80; ++c)
      ASSERT_EQ(colours[r][c].background, 0) << "row " << r + 1 << ", column " << c + 1;
  }
}

// At a rebuild the underline is drawn in the title's colour; back from a panel with space, in
// the colour of the values.
TEST(MainScreen, UnderlineColourDependsOnHowTheMenuLevelWasReached) {
  TemporaryDirectory directory;
  TmuxSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
  auto underlineColour = [&] { return session.cellColours()[1][30].foreground; };

  session.send("2");
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return selectionShown(rows) == "panel 2"; }));
  session.send(" ");
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return selectionShown(rows) == "menu"; }));
  EXPECT_TRUE(eventually([&] { return underlineColour() == 7; })) << underlineColour();

  session.send("<F1>");
  ASSERT_TRUE(session.waitForText(2, 5, "****   Information of TOLM program   ****"));
  session.send("<Escape>");
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
  EXPECT_TRUE(eventually([&] { return underlineColour() == 3; })) << underlineColour();
}

TEST(MainScreen, CapitalASavesAndEndsTheProgram) {
  TemporaryDirectory directory;
  TmuxSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitForText(30, 5, "< F1 > : info"));
  session.type("A");
  EXPECT_TRUE(session.waitForExit());
  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(readFile(directory.path() / "tolm1.dat"), valuesLine({}));
}

}  // namespace
}  // namespace tolm::e2e
