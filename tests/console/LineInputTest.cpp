#include "console/LineInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "structures/Failure.h"
#include "tests/harness/KeySequence.h"
#include "tests/support/FakeConsolePort.h"

namespace tolm {
namespace {

using testing::FakeConsolePort;
using testing::KeysExhausted;

constexpr std::string_view prompt = "   l / mm  : ";

std::string padded(std::string text) {
  text.resize(TextConsole::columns, ' ');
  return text;
}

class LineInput : public ::testing::Test {
 protected:
  LineInput() {
    console.setScreenMode();
    console.setTextArea(1, 28);
    console.setTextColour(7);
  }

  float enter(int row, int column, std::string_view keys) {
    port.type(keys);
    console.moveCursor(row, column);
    return inputNumber(console, prompt);
  }

  // Types keys without ending the line, so the editing can be looked at.
  void typeOnly(int row, int column, std::string_view keys) {
    EXPECT_THROW(enter(row, column, keys), KeysExhausted);
  }

  FakeConsolePort port;
  TextConsole console{port};
};

TEST_F(LineInput, PromptTypedTextAndCursorAfterEnter) {
  EXPECT_EQ(enter(12, 4, "12.5<Enter>"), 12.5f);
  EXPECT_EQ(console.rowText(12), padded("      l / mm  : ? 12.5"));
  EXPECT_EQ(console.cell(12, 19).character, '1');
  EXPECT_EQ(console.cell(12, 19).colour, 7);
  EXPECT_EQ(console.cursorRow(), 13);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.cursorShape(), CursorShape::Hidden);
}

struct AcceptedCase {
  const char* keys;
  float value;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
  *os << readableBytes(c.keys);
}

class AcceptedLine : public LineInput, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedLine, GivesItsNumber) {
  EXPECT_EQ(enter(12, 4, GetParam().keys), GetParam().value);
  EXPECT_EQ(console.cursorRow(), 13);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.rowText(14), padded(""));
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedLine,
                         ::testing::Values(AcceptedCase{"<Enter>", 0},
                                           AcceptedCase{"-3<Enter>", -3},
                                           AcceptedCase{"1<Left>2<Enter>", 2},
                                           AcceptedCase{"99<Home><Ins>1<Enter>", 199},
                                           AcceptedCase{"12x<BS><Enter>", 12},
                                           AcceptedCase{"7 mm<Esc>8<Enter>", 8}));

struct RefusedCase {
  const char* keys;
  const char* message;  // shown above "Redo from start", or none
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << readableBytes(c.keys);
}

class RefusedLine : public LineInput, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLine, IsAskedForAgainBelowAnUntouchedRow) {
  const RefusedCase& c = GetParam();
  std::string keys = std::string(c.keys) + "<Enter>7<Enter>";
  console.moveCursor(13, 1);
  console.printText("untouched");

  EXPECT_EQ(enter(12, 4, keys), 7.0f);

  int row = 14;
  EXPECT_EQ(console.rowText(13), padded("untouched"));
  if (*c.message != '\0') {
    EXPECT_EQ(console.rowText(row++), padded(c.message));
  }
  EXPECT_EQ(console.rowText(row++), padded("Redo from start"));
  EXPECT_EQ(console.rowText(row), padded("   l / mm  : ? 7"));
  EXPECT_EQ(console.cursorRow(), row + 1);
  EXPECT_EQ(console.cursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedLine,
                         ::testing::Values(RefusedCase{"1,5", ""}, RefusedCase{"12 mm", ""},
                                           RefusedCase{"1E39", "Overflow"},
                                           RefusedCase{"12.5%", "Type mismatch"}));

struct ShownCase {
  const char* keys;
  const char* shown;  // row 12 from column 19
  int cursorColumn;
  CursorShape shape;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << readableBytes(c.keys);
}

class ShownWhileEditing : public LineInput, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownWhileEditing, RedrawsFromThePointAndBlanksWhatIsLeft) {
  const ShownCase& c = GetParam();
  typeOnly(12, 4, c.keys);
  EXPECT_EQ(console.rowText(12), padded(std::string("      l / mm  : ? ") + c.shown));
  EXPECT_EQ(console.cursorRow(), 12);
  EXPECT_EQ(console.cursorColumn(), c.cursorColumn);
  EXPECT_EQ(console.cursorShape(), c.shape);
}

constexpr CursorShape whole = CursorShape::WholeCell;
constexpr CursorShape half = CursorShape::LowerHalf;

INSTANTIATE_TEST_SUITE_P(Table, ShownWhileEditing,
                         ::testing::Values(ShownCase{"", "", 19, whole},
                                           ShownCase{"12345", "12345", 24, whole},
                                           ShownCase{"12345<Left><Left><BS>", "1245", 21, whole},
                                           ShownCase{"12345<Home><Del>", "2345", 19, whole},
                                           ShownCase{"12345<Left><Left><C-End>", "123", 22, whole},
                                           ShownCase{"12345<Esc>", "", 19, whole},
                                           ShownCase{"12345<Left><21>", "", 19, whole},
                                           ShownCase{"123<Home><Ins>", "123", 19, half},
                                           ShownCase{"123<Home><Ins>9", "9123", 20, half},
                                           ShownCase{"12<Tab>3", "12      3", 28, whole}));

class LongLine : public LineInput {
 protected:
  LongLine() {
    console.moveCursor(2, 1);
    console.printText("second row");
    console.moveCursor(30, 1);
    console.printText("status");
    for (int i = 0; i < 70; ++i) typed += static_cast<char>('0' + i % 10);
  }

  std::string typed;
};

TEST_F(LongLine, PointPastTheBottomRowScrollsTheTextArea) {
  typeOnly(28, 4, typed.substr(0, 62));
  EXPECT_EQ(console.rowText(1), padded("second row"));
  EXPECT_EQ(console.rowText(27), "      l / mm  : ? " + typed.substr(0, 62));
  EXPECT_EQ(console.rowText(28), padded(""));
  EXPECT_EQ(console.rowText(30), padded("status"));
  EXPECT_EQ(console.cursorRow(), 28);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(LongLine, EditingRedrawsEveryRowItLiesOnAfterScrolling) {
  typeOnly(28, 4, typed + "<Home><Del>");
  std::string after = typed.substr(1);
  EXPECT_EQ(console.rowText(27), "      l / mm  : ? " + after.substr(0, 62));
  EXPECT_EQ(console.rowText(28), padded(after.substr(62)));
  EXPECT_EQ(console.rowText(30), padded("status"));
  EXPECT_EQ(console.cursorRow(), 27);
  EXPECT_EQ(console.cursorColumn(), 19);
}

TEST_F(LongLine, EnterEndsTheLineFromThePointNotFromTheEnd) {
  EXPECT_EQ(enter(12, 4, "5" + std::string(69, ' ') + "<Home><Enter>"), 5.0f);
  EXPECT_EQ(console.cursorRow(), 13);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(LineInput, Refuses256thCharacterWithABeep) {
  typeOnly(12, 4, std::string(256, '1'));
  // 15 cells of prompt and 255 characters from column 4 end in column 33 of row 15.
  EXPECT_EQ(port.beeps, 1);
  EXPECT_EQ(console.rowText(15), padded(std::string(33, '1')));
  EXPECT_EQ(console.cursorRow(), 15);
  EXPECT_EQ(console.cursorColumn(), 34);
}

// Keys that reach the limit part-way still show what they changed: a Tab types the blanks that
// fit, over what stood on the row before, and a Right arrow that cannot add a blank still ends
// insert mode.
TEST_F(LineInput, KeysRefusedAtTheLimitShowWhatTheyChanged) {
  console.moveCursor(15, 1);
  console.printText(std::string(40, 'x'));
  typeOnly(12, 4, std::string(250, '1') + "<Tab>");
  EXPECT_EQ(port.beeps, 1);
  EXPECT_EQ(console.rowText(15), padded(std::string(28, '1') + std::string(5, ' ') + "xxxxxxx"));
  EXPECT_EQ(console.cursorRow(), 15);
  EXPECT_EQ(console.cursorColumn(), 34);

  typeOnly(12, 4, std::string(255, '1') + "<Ins><Right>");
  EXPECT_EQ(console.cursorShape(), CursorShape::WholeCell);
}

// A keyboard on which the user keeps typing while the break message is shown.
class TypingDuringPause : public FakeConsolePort {
 public:
  void pause(const TextConsole& console, std::chrono::milliseconds duration) override {
    FakeConsolePort::pause(console, duration);
    type("9<Enter>");
  }
};

TEST(LineInputBreak, CtrlCEndsTheProgramAfterOneFreshKey) {
  TypingDuringPause port;
  TextConsole console{port};
  console.setScreenMode();
  console.setTextArea(1, 28);
  port.type("12<C-C>34<Enter>");
  port.pressLater("q");
  console.moveCursor(12, 4);

  EXPECT_THROW(inputNumber(console, prompt), ProgramEnd);

  EXPECT_EQ(console.rowText(12), padded("      l / mm  : ? 12*Break*"));
  EXPECT_EQ(console.rowText(13), padded("Hit any key to return to system"));
  EXPECT_EQ(port.pauses, 1);
  EXPECT_EQ(port.waits, 1);  // neither the keys typed ahead nor those during the pause ended it
  EXPECT_EQ(console.pollKey().bytes(), "");
  EXPECT_EQ(console.cursorShape(), CursorShape::Hidden);
}

}  // namespace
}  // namespace tolm
