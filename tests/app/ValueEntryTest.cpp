#include "app/ValueEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScreen.h"
#include "tests/app/CalculatorHarness.h"

namespace tolm::testing {
namespace {

const std::string blankRow(TextConsole::columns, ' ');

// Inputs every calculation can work with, so that entering one more value does not fail.
DesignValues workingRecord() {
  DesignValues v;
  v.wire = {100, 1, 0};
  v.stub = {100, 10, 1, 0};
  v.loop = {50, 1, 0, 4, 0};
  v.spiral = {50, 1, 1, 0, 10, 0};
  v.coil1 = {10, 1, 20, 0, 0};
  v.coil2 = {20, 10, 0, 0.5f, 100, 0};
  return v;
}

struct Entry {
  CalculatorHarness h;
  DesignValues values = workingRecord();
  std::string promptShown;  // the prompt row as it stood while the number was typed

  // Selects the panel, types the letter and the number; Enter comes once the prompt is shown.
  DispatchLevel enter(const std::string& keys, int promptRow) {
    rebuildMainScreen(h.console, values);
    h.port.onWait = [this, promptRow](const TextConsole& console) {
      if (promptShown.empty()) promptShown = console.rowText(promptRow);
    };
    h.port.pressLater("<Enter>");
    return h.dispatch(values, keys);
  }
};

TEST(ValueEntry, EachLetterAsksForItsFieldAndShowsTheNewValue) {
  struct Case {
    const char* keys;
    float& (*field)(DesignValues&);
    int promptRow, promptColumn;
    std::string prompt;
    int echoRow, echoColumn;
    std::string echo;
  };
  // clang-format off
  const Case cases[] = {
      {"1l7.5", [](DesignValues& v) -> float& { return v.wire.l; }, 12, 4, "   l / mm  : ? 7.5", 6, 4, "   l =    7.50 mm      "},
      {"1d7.5", [](DesignValues& v) -> float& { return v.wire.d; }, 12, 4, "   d / mm  : ? 7.5", 7, 4, "   d =    7.50 mm      "},
      {"2l7.5", [](DesignValues& v) -> float& { return v.stub.l; }, 12, 29, "   l / mm  : ? 7.5", 6, 29, "   l =    7.50 mm      "},
      {"2s7.5", [](DesignValues& v) -> float& { return v.stub.s; }, 12, 29, "   s / mm  : ? 7.5", 7, 29, "   s =    7.50 mm      "},
      {"2d7.5", [](DesignValues& v) -> float& { return v.stub.d; }, 12, 29, "   d / mm  : ? 7.5", 8, 29, "   d =    7.50 mm      "},
      {"3i7.5", [](DesignValues& v) -> float& { return v.loop.Di; }, 12, 56, "  Di / mm  : ? 7.5", 6, 56, "  Di =    7.50 mm   "},
      {"3d7.5", [](DesignValues& v) -> float& { return v.loop.d; }, 12, 56, "   d / mm  : ? 7.5", 7, 56, "   d =    7.50 mm   "},
      {"3n7.5", [](DesignValues& v) -> float& { return v.loop.N; }, 12, 56, "   N  : ? 7.5", 8, 56, "   N =    7.5      "},
      {"4o7.5", [](DesignValues& v) -> float& { return v.spiral.Do; }, 25, 4, "  Do / mm  : ? 7.5", 17, 4, "   Do =    7.50 mm    "},
      {"4s7.5", [](DesignValues& v) -> float& { return v.spiral.s; }, 25, 4, "  s / mm  : ? 7.5", 18, 4, "    s =    7.50 mm    "},
      {"4d7.5", [](DesignValues& v) -> float& { return v.spiral.d; }, 25, 4, "  d / mm  : ? 7.5", 19, 4, "    d =    7.50 mm    "},
      {"4n7.5", [](DesignValues& v) -> float& { return v.spiral.N; }, 25, 4, "  N  : ? 7.5", 20, 4, "    N =    7.5       "},
      {"5i7.5", [](DesignValues& v) -> float& { return v.coil1.Di; }, 25, 29, "  Di / mm  : ? 7.5", 17, 29, "  Di =    7.50 mm   "},
      {"5d7.5", [](DesignValues& v) -> float& { return v.coil1.d; }, 25, 29, "  d / mm  : ? 7.5", 18, 29, "   d =    7.50 mm   "},
      {"5n7.5", [](DesignValues& v) -> float& { return v.coil1.N; }, 25, 29, "  N  : ? 7.5", 19, 29, "   N =    7.5      "},
      {"6i7.5", [](DesignValues& v) -> float& { return v.coil2.Di; }, 25, 56, "  Di / mm  : ? 7.5", 17, 56, "  Di =    7.50 mm   "},
      {"6d7.5", [](DesignValues& v) -> float& { return v.coil2.d; }, 25, 56, "  d / mm  : ? 7.5", 18, 56, "   d =    7.50 mm   "},
      {"6l7.5", [](DesignValues& v) -> float& { return v.coil2.l; }, 25, 56, "  l / mm  : ? 7.5", 19, 56, "   l =    7.50 mm   "},
      {"6n7.5", [](DesignValues& v) -> float& { return v.coil2.N; }, 25, 56, "     N  : ? 7.5", 20, 56, "   N =    7.5      "},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys ") + c.keys);
    Entry e;
    const DispatchLevel level = e.enter(c.keys, c.promptRow);
    const auto column = static_cast<std::size_t>(c.promptColumn - 1);
    EXPECT_EQ(e.promptShown.substr(column, c.prompt.size() + 1), c.prompt + " ");
    EXPECT_EQ(e.promptShown.substr(0, column), std::string(column, ' '));
    EXPECT_EQ(c.field(e.values), 7.5f);
    EXPECT_EQ(e.h.text(c.echoRow, c.echoColumn, c.echo.size()), c.echo);
    EXPECT_EQ(e.h.text(c.promptRow), blankRow) << "the calculation blanks the prompt row";
    ASSERT_TRUE(std::holds_alternative<PanelLevel>(level));
    EXPECT_EQ(static_cast<int>(std::get<PanelLevel>(level).panel), c.keys[0] - '0');
  }
}

TEST(ValueEntry, TheCalculationGetsEveryFieldOfItsStructureInPlace) {
  struct Case {
    const char* keys;  // the last input of a known design
    std::vector<float> (*results)(const DesignValues&);
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"1d1", [](const DesignValues& v) { return std::vector{v.wire.L}; }, {99.92929f}},
      {"2d1", [](const DesignValues& v) { return std::vector{v.stub.L}; }, {128.9366f}},
      {"3n4",
       [](const DesignValues& v) {
         return std::vector{v.loop.t, v.loop.L};
       },
       {2, 1710.787f}},
      {"4n10",
       [](const DesignValues& v) {
         return std::vector{v.spiral.Di, v.spiral.L};
       },
       {12, 2835.383f}},
      {"5n20",
       [](const DesignValues& v) {
         return std::vector{v.coil1.l, v.coil1.L};
       },
       {20, 1606.942f}},
      {"6n100",
       [](const DesignValues& v) {
         return std::vector{v.coil2.k, v.coil2.L};
       },
       {5, 216465.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Entry e;
    e.enter(c.keys, c.keys[0] <= '3' ? 12 : 25);
    const std::vector<float> results = c.results(e.values);
    ASSERT_EQ(results.size(), c.expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_FLOAT_EQ(results[i], c.expected[i]);
  }
}

TEST(ValueEntry, WorkedExampleInTheStubPanel) {
  Entry e;
  e.values = DesignValues{};
  e.values.stub = {100, 10, 1, 0};
  e.enter("2s12.5", 12);
  EXPECT_EQ(e.values.stub.s, 12.5f);
  EXPECT_EQ(e.h.text(7, 29, 23), "   s =   12.50 mm      ");
  EXPECT_EQ(e.h.text(12), blankRow);
  EXPECT_EQ(e.h.text(5, 29, 19), "   -------------   ") << "the marker stays";
}

TEST(ValueEntry, TextThatIsNotOneNumberIsAskedForAgain) {
  Entry e;
  rebuildMainScreen(e.h.console, e.values);
  e.h.dispatch(e.values, "1l1,5<Enter>2<Enter>");
  EXPECT_EQ(e.values.wire.l, 2.0f);
  EXPECT_EQ(e.h.text(14, 1, 15), "Redo from start");
  EXPECT_EQ(e.h.text(15, 1, 16), "   l / mm  : ? 2");
  EXPECT_EQ(e.h.text(6, 4, 23), "   l =    2.00 mm      ");
  EXPECT_EQ(e.h.text(12), blankRow);
}

TEST(ValueEntry, OnlyTheSelectedPanelsLowerCaseLettersStartAnEntry) {
  for (const char* keys : {"1L", "1o", "1s", "4i", "4l", "6o", "2D"}) {
    SCOPED_TRACE(keys);
    Entry e;
    rebuildMainScreen(e.h.console, e.values);
    e.h.dispatch(e.values, std::string(keys, 1));
    const auto before = cellsOf(e.h.console);
    e.h.dispatch(e.values, keys + 1, PanelLevel{static_cast<StructureId>(keys[0] - '0')});
    EXPECT_EQ(cellsOf(e.h.console), before);
  }
}

}  // namespace
}  // namespace tolm::testing
