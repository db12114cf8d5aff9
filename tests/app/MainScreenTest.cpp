#include "app/MainScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/CalculatorHarness.h"

namespace tolm::testing {
namespace {

// The main screen of a fresh record; the band's light shade is shown as '%'. Rows are given
// without their trailing blanks.
const std::vector<std::string> zeroScreenText = {
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%% Wire inductor design %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
    "                             --------------------",
    "",
    "      1. Wire :                2. Stub :                  3. Loop :",
    "",
    "      l =    0.00 mm           l =    0.00 mm            Di =    0.00 mm",
    "      d =    0.00 mm           s =    0.00 mm             d =    0.00 mm",
    "                               d =    0.00 mm             N =    0.0",
    "",
    "   -> L =    0.0  nH        -> L =    0.0  nH          -> L =    0.0  nH",
    "",
    "",
    "",
    "",
    "      4. Spiral :             5. Cyl. coil 1 :           6. Cyl. coil 2 :",
    "",
    "      Do =    0.00 mm         Di =    0.00 mm            Di =    0.00 mm",
    "       s =    0.00 mm          d =    0.00 mm             d =    0.00 mm",
    "       d =    0.00 mm          N =    0.0                 l =    0.00 mm",
    "       N =    0.0                                         N =    0.0",
    "",
    "   -> L  =    0.0  nH       -> L =    0.0  nH          -> L =    0.0  nH",
    "   -> Di =    0.00 mm       -> l =    0.0  mm          -> k =    0.0",
    "",
    "",
    "",
    "",
    "",
    "________________________________________________________________________________",
    "    < F1 > : info                            < F7 > : exit             ZEBUN",
};

// The colour of every cell: '.' for 0 (blank), 3, 7, and 'E' for 14.
const std::vector<std::string> zeroScreenColours = {
    "EEEEEEEEEEEEEEEEEEEEEEEEEEEE3333333333333333333333EEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
    "............................3333333333333333333333",
    "",
    ".....EEEEEEEEEE.............EEEEEEEEEEEE...............EEEEEEEEEEEE",
    "",
    "...777777777777777777777....77777777777777777777.......77777777777777777777",
    "...777777777777777777777....77777777777777777777.......77777777777777777777",
    "............................77777777777777777777.......7777777777777777777",
    "",
    "...777777777777777777777....77777777777777777777.......77777777777777777777",
    "",
    "",
    "",
    "",
    ".....EEEEEEEEEEEE...........EEEEEEEEEEEEEEEEEE.........EEEEEEEEEEEEEEEEEE",
    "",
    "...7777777777777777777777...77777777777777777777.......77777777777777777777",
    "...7777777777777777777777...77777777777777777777.......77777777777777777777",
    "...7777777777777777777777...7777777777777777777........77777777777777777777",
    "...777777777777777777777...............................7777777777777777777",
    "",
    "...7777777777777777777777...77777777777777777777.......77777777777777777777",
    "...7777777777777777777777...77777777777777777777.......7777777777777777777",
    "",
    "",
    "",
    "",
    "",
    "33333333333333333333333333333333333333333333333333333333333333333333333333333333",
    "33333333333333333333333333333333333333333333333333333333333333333333333333333",
};

std::string padded(std::string row, char fill = ' ') {
  row.resize(TextConsole::columns, fill);
  return row;
}

std::string coloursOfRow(const TextConsole& console, int row) {
  std::string colours;
  for (int column = 1; column <= TextConsole::columns; ++column) {
    const int colour = console.cell(row, column).colour;
    colours += colour == 0 ? '.' : colour == 14 ? 'E' : static_cast<char>('0' + colour);
  }
  return colours;
}

void expectZeroScreen(const CalculatorHarness& h) {
  for (int row = 1; row <= TextConsole::rows; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    EXPECT_EQ(h.text(row), padded(zeroScreenText[index])) << "row " << row;
    EXPECT_EQ(coloursOfRow(h.console, row), padded(zeroScreenColours[index], '.')) << "row " << row;
  }
}

TEST(MainScreen, FreshRecordIsDrawnCellForCell) {
  CalculatorHarness h;
  rebuildMainScreen(h.console, DesignValues{});
  expectZeroScreen(h);
}

TEST(MainScreen, LeavesPaletteColourAndTextAreaForTheRestOfTheProgram) {
  CalculatorHarness h;
  rebuildMainScreen(h.console, DesignValues{});
  EXPECT_EQ(h.console.textColour(), 7);
  EXPECT_EQ(h.console.areaTop(), 1);
  EXPECT_EQ(h.console.areaBottom(), 28);
  EXPECT_EQ(h.console.palette(0), (PaletteLevels{0, 0, 40}));
  EXPECT_EQ(h.console.palette(3), (PaletteLevels{0, 50, 40}));
  EXPECT_EQ(h.console.palette(4), (PaletteLevels{50, 50, 35}));
  EXPECT_EQ(h.console.palette(14), (PaletteLevels{50, 50, 0}));
  EXPECT_EQ(h.console.palette(7), (PaletteLevels{42, 42, 42}));
}

TEST(MainScreen, RebuildOverAUsedScreenGivesTheSameScreen) {
  CalculatorHarness h;
  rebuildMainScreen(h.console, DesignValues{});
  // Leftovers of a session: a marker, a prompt, lines scrolled at the bottom of the text area.
  h.console.moveCursor(5, 6);
  h.console.printText(" ------------- ");
  h.console.moveCursor(12, 4);
  h.console.printText("   l / mm  : ? 12");
  h.console.moveCursor(28, 1);
  for (int line = 0; line < 3; ++line) {
    h.console.printText("Redo from start");
    h.console.endLine();
  }
  h.console.setTextColour(12);
  rebuildMainScreen(h.console, DesignValues{});
  expectZeroScreen(h);
  EXPECT_EQ(h.console.textColour(), 7);
}

TEST(MainScreen, ShowsTheRecordsValuesThroughTheirTemplates) {
  DesignValues v;
  v.wire = {100, 1, 99.92929f};
  v.stub = {100, 10, 1, 128.9366f};
  v.loop = {50, 1, 2, 4, 1710.787f};
  v.spiral = {50, 1, 1, 12, 10, 2835.383f};
  v.coil1 = {10, 1, 20, 1606.942f, 20};
  v.coil2 = {20, 10, 5, 0.5f, 100, 216465.1f};
  CalculatorHarness h;
  rebuildMainScreen(h.console, v);

  // clang-format off
  EXPECT_EQ(h.text(6),  padded("      l =  100.00 mm           l =  100.00 mm            Di =   50.00 mm"));
  EXPECT_EQ(h.text(7),  padded("      d =    1.00 mm           s =   10.00 mm             d =    1.00 mm"));
  EXPECT_EQ(h.text(8),  padded("                               d =    1.00 mm             N =    4.0"));
  EXPECT_EQ(h.text(10), padded("   -> L =   99.9  nH        -> L =  128.9  nH          -> L = 1710.8  nH"));
  EXPECT_EQ(h.text(11), padded("")) << "loop.t is not shown";
  EXPECT_EQ(h.text(17), padded("      Do =   50.00 mm         Di =   10.00 mm            Di =   20.00 mm"));
  EXPECT_EQ(h.text(18), padded("       s =    1.00 mm          d =    1.00 mm             d =    0.50 mm"));
  EXPECT_EQ(h.text(19), padded("       d =    1.00 mm          N =   20.0                 l =   10.00 mm"));
  EXPECT_EQ(h.text(20), padded("       N =   10.0                                         N =  100.0"));
  EXPECT_EQ(h.text(22), padded("   -> L  = 2835.4  nH       -> L =    1.6  uH          -> L =  216.5  uH"));
  EXPECT_EQ(h.text(23), padded("   -> Di =   12.00 mm       -> l =   20.0  mm          -> k =    5.0"));
  // clang-format on
}

TEST(MainScreen, CoilInductancesAbove1000nHAreShownInMicrohenries) {
  struct Case {
    float inductance;
    const char* shown;
  };
  const Case cases[] = {
      {1000, "-> L = 1000.0  nH   "},  {1000.0001f, "-> L =    1.0  uH   "},
      {1500, "-> L =    1.5  uH   "},  {2540.3f, "-> L =    2.5  uH   "},
      {-2500, "-> L =-2500.0  nH   "},
  };
  for (const Case& c : cases) {
    DesignValues v;
    v.coil1.L = c.inductance;
    v.coil2.L = c.inductance;
    CalculatorHarness h;
    rebuildMainScreen(h.console, v);
    EXPECT_EQ(h.text(22, 29, 20), c.shown) << c.inductance;
    EXPECT_EQ(h.text(22, 56, 20), c.shown) << c.inductance;
  }
}

}  // namespace
}  // namespace tolm::testing
