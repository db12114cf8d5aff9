#include "console/TextConsole.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "structures/Failure.h"
#include "tests/support/FakeConsolePort.h"

namespace tolm {
namespace {

using testing::FakeConsolePort;

const std::string blankRow(80, ' ');

// A row as it shows: text placed at a column of an otherwise blank row.
std::string rowWith(std::string_view text, int column = 1) {
  std::string row = blankRow;
  row.replace(column - 1, text.size(), text);
  return row;
}

// Everything a caller can observe, to check that a call changed nothing.
struct Snapshot {
  std::array<std::string, 30> rows;
  std::array<PaletteLevels, 16> palette;
  int cursorRow, cursorColumn, areaTop, areaBottom, textColour;
  std::uint64_t revision;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TextConsole& console) {
  Snapshot s{};
  for (int row = 1; row <= 30; ++row) s.rows[row - 1] = console.rowText(row);
  for (int index = 0; index < 16; ++index) s.palette[index] = console.palette(index);
  s.cursorRow = console.cursorRow();
  s.cursorColumn = console.cursorColumn();
  s.areaTop = console.areaTop();
  s.areaBottom = console.areaBottom();
  s.textColour = console.textColour();
  s.revision = console.revision();
  return s;
}

class TextConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { console.setScreenMode(); }

  // Fills the screen with "row N" at the start of every row, with the text area rows 1 to 30.
  std::array<std::string, 30> labelEveryRow() {
    std::array<std::string, 30> rows;
    console.setTextArea(1, 30);
    console.clearScreen();
    for (int row = 1; row <= 30; ++row) {
      console.moveCursor(row, 1);
      const std::string label = "row " + std::to_string(row);
      console.printText(label);
      rows[row - 1] = rowWith(label);
    }
    return rows;
  }

  FakeConsolePort port;
  TextConsole console{port};
};

// Screen mode

TEST(TextConsoleScreenMode, FirstSwitchBlanksTheScreenAndSetsTheStandardState) {
  FakeConsolePort port;
  TextConsole console(port);
  console.setTextArea(1, 30);
  console.setTextColour(3);
  console.moveCursor(30, 5);
  console.printText("drawn before the switch");
  console.setPaletteEntry(7, 1);

  console.setScreenMode();

  EXPECT_TRUE(console.modeActive());
  for (int row = 1; row <= 30; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(console.cell(row, column), (Cell{' ', 0})) << row << "," << column;
    }
  }
  const PaletteLevels standard[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                      {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                      {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int index = 0; index < 16; ++index) {
    EXPECT_EQ(console.palette(index), standard[index]) << index;
  }
  EXPECT_EQ(console.areaTop(), 1);
  EXPECT_EQ(console.areaBottom(), 29);
  EXPECT_EQ(console.textColour(), 15);
  EXPECT_EQ(console.cursorRow(), 1);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(TextConsoleTest, SecondScreenModeChangesNothingAtAll) {
  console.setPaletteEntry(0, 40 * 65536);
  console.setTextColour(7);
  console.setTextArea(1, 28);
  console.moveCursor(12, 40);
  console.printText("kept");
  const Snapshot before = snapshot(console);

  console.setScreenMode();

  EXPECT_EQ(snapshot(console), before);
}

// Printing and wrapping

TEST_F(TextConsoleTest, PrintsInTheTextColourAndKeepsOlderColours) {
  console.setTextColour(3);
  console.moveCursor(4, 6);
  console.printText("ab");
  console.setTextColour(14);
  console.printText("c");

  EXPECT_EQ(console.rowText(4), rowWith("abc", 6));
  EXPECT_EQ(console.cell(4, 6), (Cell{'a', 3}));
  EXPECT_EQ(console.cell(4, 8), (Cell{'c', 14}));
  EXPECT_EQ(console.cursorColumn(), 9);
}

TEST_F(TextConsoleTest, FullRowWaitsForTheNextCharacterBeforeWrapping) {
  console.moveCursor(12, 1);
  console.printText(std::string(80, 'x'));
  EXPECT_EQ(console.cursorRow(), 12);
  EXPECT_EQ(console.cursorColumn(), 81);

  console.printText("");
  EXPECT_EQ(console.cursorColumn(), 81);

  console.printCharacter('z');
  EXPECT_EQ(console.rowText(12), std::string(80, 'x'));
  EXPECT_EQ(console.rowText(13), rowWith("z"));
  EXPECT_EQ(console.cursorRow(), 13);
  EXPECT_EQ(console.cursorColumn(), 2);
}

TEST_F(TextConsoleTest, EightyBlanksAndALineEndLeaveNoEmptyRow) {
  console.moveCursor(12, 1);
  console.printText("old text");
  console.moveCursor(13, 1);
  console.printText("next row");

  console.moveCursor(12, 1);
  console.printText(blankRow);
  console.endLine();

  EXPECT_EQ(console.rowText(12), blankRow);
  EXPECT_EQ(console.rowText(13), rowWith("next row"));
  EXPECT_EQ(console.cursorRow(), 13);
  EXPECT_EQ(console.cursorColumn(), 1);
}

struct FitCase {
  int column;
  int length;
  bool movesToNextRow;
};

TEST_F(TextConsoleTest, PrintTextStartsANewRowWhenTheTextDoesNotFit) {
  const FitCase cases[] = {
      {70, 11, false},  // exactly the columns left
      {70, 12, true},  {70, 20, true},
      {1, 85, false},  // from column 1 it wraps after its 80th character
      {81, 1, true},   // a full row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " + " + std::to_string(c.length));
    console.clearScreen();
    console.moveCursor(3, c.column == 81 ? 1 : c.column);
    if (c.column == 81) console.printText(std::string(80, '-'));
    std::string text;
    for (int i = 0; i < c.length; ++i) text.push_back(static_cast<char>('a' + i % 26));

    console.printText(text);

    const int firstRow = c.movesToNextRow ? 4 : 3;
    const int firstColumn = c.movesToNextRow ? 1 : c.column;
    const int onFirstRow = std::min(c.length, 81 - firstColumn);
    EXPECT_EQ(console.rowText(firstRow).substr(firstColumn - 1, onFirstRow),
              text.substr(0, onFirstRow));
    if (c.movesToNextRow && c.column != 81) {
      EXPECT_EQ(console.rowText(3), blankRow);
    }
    if (onFirstRow < c.length) {
      EXPECT_EQ(console.rowText(firstRow + 1), rowWith(text.substr(onFirstRow)));
    }
  }
}

TEST_F(TextConsoleTest, PrintFormattedHasNoFitTest) {
  const std::string text = "twenty characters...";
  console.moveCursor(3, 70);
  console.printFormatted(text, {});

  EXPECT_EQ(console.rowText(3), rowWith(text.substr(0, 11), 70));
  EXPECT_EQ(console.rowText(4), rowWith(text.substr(11)));
  EXPECT_EQ(console.cursorRow(), 4);
  EXPECT_EQ(console.cursorColumn(), 10);
}

TEST_F(TextConsoleTest, ControlCodesInTextActInsteadOfShowing) {
  console.moveCursor(5, 1);
  console.printText("a\tb\rc\a");

  EXPECT_EQ(console.rowText(5), rowWith("a       b"));
  EXPECT_EQ(console.rowText(6), rowWith("c"));
  EXPECT_EQ(port.beeps, 1);

  console.printCharacter('\t');  // the line editor's echo shows every code as its glyph
  EXPECT_EQ(console.cell(6, 2).character, 9);
}

// Line ends and scrolling

struct ScrollCase {
  const char* name;
  int top, bottom;  // the text area
  int row, column;  // where the text is printed before the line end
  std::string_view text;
  int scrolledTop, scrolledBottom;  // 0 when nothing scrolls
  int cursorRow;
};

TEST_F(TextConsoleTest, LineEndScrollsOnlyTheTextArea) {
  const std::string status(77, 's');
  const ScrollCase cases[] = {
      {"status line below area 1-29", 1, 29, 30, 1, status, 1, 29, 29},
      {"status line below area 1-28", 1, 28, 30, 1, status, 1, 28, 28},
      {"row 30 inside the area", 1, 30, 30, 1, status, 1, 30, 30},
      {"bottom of a middle band", 5, 10, 10, 3, "x", 5, 10, 10},
      {"one-row area is cleared", 12, 12, 12, 1, "x", 12, 12, 12},
      {"full row 29 above the bottom", 1, 30, 29, 80, "x", 0, 0, 30},
      {"inside the area", 1, 28, 7, 1, "x", 0, 0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto expected = labelEveryRow();
    console.setTextArea(c.top, c.bottom);
    console.moveCursor(c.row, c.column);
    console.printText(c.text);
    expected[c.row - 1].replace(c.column - 1, c.text.size(), c.text);

    console.endLine();

    if (c.scrolledTop != 0) {
      for (int row = c.scrolledTop; row < c.scrolledBottom; ++row) {
        expected[row - 1] = expected[row];
      }
      expected[c.scrolledBottom - 1] = blankRow;
    }
    for (int row = 1; row <= 30; ++row) EXPECT_EQ(console.rowText(row), expected[row - 1]) << row;
    EXPECT_EQ(console.cursorRow(), c.cursorRow);
    EXPECT_EQ(console.cursorColumn(), 1);
  }
}

TEST_F(TextConsoleTest, SetTextAreaMovesTheCursorAndLeavesTheScreen) {
  const auto rows = labelEveryRow();
  console.setTextArea(5, 20);
  for (int row = 1; row <= 30; ++row) EXPECT_EQ(console.rowText(row), rows[row - 1]);
  EXPECT_EQ(console.cursorRow(), 5);
  EXPECT_EQ(console.cursorColumn(), 1);
}

// Clearing and the palette

TEST_F(TextConsoleTest, ClearScreenFormsBlankTheirRowsAndHomeTheCursorToTheArea) {
  const struct {
    ClearForm form;
    int firstBlankRow;
  } cases[] = {{ClearForm::Default, 1}, {ClearForm::Whole, 1}, {ClearForm::LastRow, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    const auto rows = labelEveryRow();
    console.setTextArea(5, 20);
    console.setTextColour(3);
    console.moveCursor(30, 40);

    console.clearScreen(c.form);

    for (int row = 1; row <= 30; ++row) {
      EXPECT_EQ(console.rowText(row), row >= c.firstBlankRow ? blankRow : rows[row - 1]) << row;
    }
    EXPECT_EQ(console.cursorRow(), 5);
    EXPECT_EQ(console.cursorColumn(), 1);
    EXPECT_EQ(console.areaTop(), 5);
    EXPECT_EQ(console.areaBottom(), 20);
    EXPECT_EQ(console.textColour(), 3);
  }
}

TEST_F(TextConsoleTest, PaletteEntryTakesPackedLevelsAndKeepsTheText) {
  console.setTextColour(7);
  console.printText("text");
  const std::string row1 = console.rowText(1);

  console.setPaletteEntry(0, 0 + 256 * 0 + 65536 * 40);
  EXPECT_EQ(console.palette(0), (PaletteLevels{0, 0, 40}));
  console.setPaletteEntry(0, -1);
  EXPECT_EQ(console.palette(0), (PaletteLevels{0, 0, 40}));
  console.setPaletteEntry(0, 0);
  EXPECT_EQ(console.palette(0), (PaletteLevels{0, 0, 0}));
  console.setPaletteEntry(14, 63 + 256 * 21 + 65536 * 1);
  EXPECT_EQ(console.palette(14), (PaletteLevels{63, 21, 1}));

  EXPECT_EQ(console.rowText(1), row1);
  EXPECT_EQ(console.cell(1, 1).colour, 7);
}

TEST_F(TextConsoleTest, CallsOutOfRangeFailAndChangeNothing) {
  console.setTextArea(1, 28);
  console.moveCursor(10, 5);
  console.printText("state");
  const Snapshot before = snapshot(console);

  const struct {
    const char* name;
    void (*call)(TextConsole&);
  } calls[] = {
      {"palette index 16", [](TextConsole& c) { c.setPaletteEntry(16, 0); }},
      {"palette index -1", [](TextConsole& c) { c.setPaletteEntry(-1, 0); }},
      {"red 64", [](TextConsole& c) { c.setPaletteEntry(1, 64); }},
      {"green 64", [](TextConsole& c) { c.setPaletteEntry(1, 64 * 256); }},
      {"blue 64", [](TextConsole& c) { c.setPaletteEntry(1, 64 * 65536); }},
      {"above all levels", [](TextConsole& c) { c.setPaletteEntry(1, 1 << 24); }},
      {"colour -2", [](TextConsole& c) { c.setPaletteEntry(1, -2); }},
      {"text colour 16", [](TextConsole& c) { c.setTextColour(16); }},
      {"text colour -1", [](TextConsole& c) { c.setTextColour(-1); }},
      {"area top 0", [](TextConsole& c) { c.setTextArea(0, 5); }},
      {"area top below bottom", [](TextConsole& c) { c.setTextArea(6, 5); }},
      {"area bottom 31", [](TextConsole& c) { c.setTextArea(1, 31); }},
      {"column 0", [](TextConsole& c) { c.moveCursor(5, 0); }},
      {"column 81", [](TextConsole& c) { c.moveCursor(5, 81); }},
      {"row 29 outside the area", [](TextConsole& c) { c.moveCursor(29, 1); }},
      {"row 0", [](TextConsole& c) { c.moveCursor(0, 1); }},
      {"row 31", [](TextConsole& c) { c.moveCursor(31, 1); }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    try {
      c.call(console);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::IllegalFunctionCall);
    }
    EXPECT_EQ(snapshot(console), before);
  }
}

TEST_F(TextConsoleTest, RevisionCountsChangesAPortMustRedraw) {
  auto changes = [&](auto&& step) {
    const auto before = console.revision();
    step();
    return console.revision() != before;
  };
  EXPECT_TRUE(changes([&] { console.printText("a"); }));
  EXPECT_TRUE(changes([&] { console.setPaletteEntry(3, 5); }));
  EXPECT_TRUE(changes([&] { console.setCursorShape(CursorShape::LowerHalf); }));
  EXPECT_TRUE(changes([&] { console.clearScreen(); }));
  EXPECT_FALSE(changes([&] { console.setPaletteEntry(3, -1); }));
  EXPECT_FALSE(changes([&] { console.setTextColour(4); }));
}

// Keys

TEST_F(TextConsoleTest, PollKeyReturnsTypeAheadInOrderWithoutWaiting) {
  port.type("1<F1>");
  EXPECT_EQ(console.pollKey().bytes(), "1");
  port.type("x");
  EXPECT_EQ(console.pollKey(), extendedKey(scan::F1));
  EXPECT_EQ(console.pollKey().bytes(), "x");
  EXPECT_EQ(console.pollKey().bytes(), "");
  EXPECT_EQ(port.waits, 0);
}

TEST_F(TextConsoleTest, NextKeyBlocksUntilAPressYieldsAKey) {
  port.type("a");
  EXPECT_EQ(console.nextKey().bytes(), "a");
  EXPECT_EQ(port.waits, 0);

  port.pressModifierLater();
  port.pressLater("b");
  EXPECT_EQ(console.nextKey().bytes(), "b");
  EXPECT_EQ(port.waits, 2);
}

TEST_F(TextConsoleTest, WaitForKeyPressEndsOnANewPressAndQueuesItBehindTypeAhead) {
  port.type("ab");
  port.pressLater("c");

  console.waitForKeyPress();

  EXPECT_EQ(port.waits, 1);
  for (const char* key : {"a", "b", "c", ""}) EXPECT_EQ(console.pollKey().bytes(), key);
}

TEST_F(TextConsoleTest, ModifierAloneEndsTheWaitAndQueuesNothing) {
  port.pressModifierLater();
  console.waitForKeyPress();
  EXPECT_EQ(port.waits, 1);
  EXPECT_EQ(console.pollKey().bytes(), "");
}

TEST_F(TextConsoleTest, DiscardWaitingKeysDropsQueuedAndPendingKeys) {
  port.type("ab");
  EXPECT_EQ(console.pollKey().bytes(), "a");
  port.type("c");
  console.discardWaitingKeys();
  EXPECT_EQ(console.pollKey().bytes(), "");
}

}  // namespace
}  // namespace tolm
