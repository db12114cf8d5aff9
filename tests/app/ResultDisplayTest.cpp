#include "app/ResultDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/PanelLayout.h"
#include "app/ScreenLines.h"
#include "tests/support/FakeConsolePort.h"

namespace tolm {
namespace {

using P = StructureId;

struct Line {
  int row;
  int column;
  std::string text;
};

// Every row starts full of 'x', so a line shows its exact extent and a row nobody prints on
// keeps its filler.
class FilledScreen {
 public:
  FilledScreen() {
    for (int row = 1; row <= 28; ++row) showText(console, row, 1, std::string(80, 'x'));
    for (int row = 1; row <= TextConsole::rows; ++row) expected_.push_back(console.rowText(row));
  }

  void expectShown(const std::vector<Line>& lines, int blankedRow) {
    std::vector<std::string> expected = expected_;
    for (const Line& line : lines)
      expected[line.row - 1].replace(line.column - 1, line.text.size(), line.text);
    expected[blankedRow - 1] = std::string(TextConsole::columns, ' ');
    for (int row = 1; row <= TextConsole::rows; ++row)
      EXPECT_EQ(console.rowText(row), expected[row - 1]) << "row " << row;
  }

  testing::FakeConsolePort port;
  TextConsole console{port};

 private:
  std::vector<std::string> expected_;
};

const char* const wideStars = "-> L = ******* nH    ";
const char* const stars = "-> L = ****** nH    ";

TEST(ResultDisplay, ShowsThePanelsResultsOrAsterisksAndBlanksThePromptRow) {
  struct Case {
    const char* name;
    StructureId panel;
    void (*fill)(DesignValues&);
    CalculationOutcome outcome;
    std::vector<Line> shown;
  };
  // clang-format off
  const Case cases[] = {
      {"wire", P::Wire, [](DesignValues& v) { v.wire.L = 99.92929f; }, {}, {{10, 4, "-> L =   99.9  nH    "}}},
      {"wire at its guard", P::Wire, [](DesignValues& v) { v.wire.L = 330.0878f; }, {{"d"}}, {{10, 4, wideStars}}},
      {"stub", P::Stub, [](DesignValues& v) { v.stub.L = -118.181f; }, {}, {{10, 29, "-> L = -118.2  nH   "}}},
      {"stub at its guards", P::Stub, [](DesignValues& v) { v.stub.L = 52.7f; }, {{"d", "s"}}, {{10, 29, stars}}},
      // After a calculation the loop shows two decimals, and the bundle thickness below.
      {"loop", P::Loop, [](DesignValues& v) { v.loop.t = 2; v.loop.L = 1710.787f; }, {},
       {{10, 56, "-> L = 1710.79 nH   "}, {11, 56, "-> t =    2.00 mm   "}}},
      {"loop at its guard", P::Loop, [](DesignValues& v) { v.loop.L = 0.144f; }, {{"Di"}}, {{10, 56, wideStars}}},
      {"spiral", P::Spiral, [](DesignValues& v) { v.spiral.Di = 12; v.spiral.L = 2835.383f; }, {},
       {{22, 4, "-> L  = 2835.4  nH    "}, {23, 4, "-> Di =   12.00 mm    "}}},
      // The asterisk lines are one cell shorter than the result lines: the 22nd keeps its filler.
      {"spiral too wide", P::Spiral, [](DesignValues& v) { v.spiral.Di = -18; v.spiral.L = 7; }, {{}, false},
       {{22, 4, "-> L  = ****** nH    "}, {23, 4, "-> Di = ****** mm    "}}},
      {"coil1 in microhenries", P::Coil1, [](DesignValues& v) { v.coil1.L = 1606.942f; v.coil1.l = 20; }, {},
       {{22, 29, "-> L =    1.6  uH   "}, {23, 29, "-> l =   20.0  mm   "}}},
      {"coil1 in nanohenries", P::Coil1, [](DesignValues& v) { v.coil1.L = 259.0137f; v.coil1.l = 5; }, {},
       {{22, 29, "-> L =  259.0  nH   "}, {23, 29, "-> l =    5.0  mm   "}}},
      {"coil2", P::Coil2, [](DesignValues& v) { v.coil2.k = 5; v.coil2.L = 216465.1f; }, {},
       {{22, 56, "-> L =  216.5  uH   "}, {23, 56, "-> k =    5.0      "}}},
      // A negative inductance stays in nanohenries, too wide for its field.
      {"coil2 negative", P::Coil2, [](DesignValues& v) { v.coil2.k = 25; v.coil2.L = -448216.25f; }, {},
       {{22, 56, "-> L =%-448216.3  nH   "}, {23, 56, "-> k =   25.0      "}}},
      // The layer row keeps what it showed before.
      {"coil2 at its guard", P::Coil2, [](DesignValues& v) { v.coil2.k = 5e6f; v.coil2.L = -3.5e21f; }, {{"l"}},
       {{22, 56, stars}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignValues values;
    c.fill(values);
    FilledScreen screen;
    showResults(screen.console, values, c.panel, c.outcome);
    screen.expectShown(c.shown, panelLayout(c.panel).promptRow);
  }
}

TEST(ResultDisplay, ACoilInductanceSwitchesToMicrohenriesOnlyAbove1000) {
  const struct {
    float inductance;
    const char* shown;
  } cases[] = {
      {1000.0f, "-> L = 1000.0  nH   "},
      {std::nextafter(1000.0f, 2000.0f), "-> L =    1.0  uH   "},
      {-5000.0f, "-> L =-5000.0  nH   "},
  };
  for (const auto& c : cases) {
    FilledScreen screen;
    DesignValues values;
    values.coil1.L = c.inductance;
    showResults(screen.console, values, P::Coil1, {});
    EXPECT_EQ(screen.console.rowText(22).substr(28, 20), c.shown) << c.inductance;
  }
}

}  // namespace
}  // namespace tolm
