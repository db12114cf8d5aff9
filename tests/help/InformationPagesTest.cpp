#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "help/InformationPages.h"
#include "tests/support/FakeConsolePort.h"

namespace tolm {
namespace {

using testing::FakeConsolePort;
using testing::KeysExhausted;

// What the screen showed each time the program blocked for a key.
struct Shown {
  std::uint64_t revision;  // changes whenever anything is drawn
  std::string titleRow;    // row 2
  int titleColour;
};

class RecordingPort : public FakeConsolePort {
 public:
  std::vector<KeyCode> awaitKeyPress(const TextConsole& console) override {
    std::string title = console.rowText(2);
    title.erase(title.find_last_not_of(' ') + 1);
    shown.push_back({console.revision(), title, console.cell(2, 5).colour});
    return FakeConsolePort::awaitKeyPress(console);
  }
  std::vector<Shown> shown;
};

const std::string page1Title = "    ****   Information of TOLM program   ****";
const std::string page2Title = "    1. Wire             Key:";
const std::string page3Title = "    4. Spiral coil      Key:";
const std::string page4Title = "             ****         A note to the user           ****";

// The pages shown on a console as the main screen leaves it: text area rows 1 to 28, colour 7,
// every row full, the status line on row 30.
class PagesSession {
 public:
  PagesSession() {
    console.setScreenMode();
    console.setTextArea(1, 28);
    console.setTextColour(7);
    for (int row = 1; row <= 28; ++row) {
      console.moveCursor(row, 1);
      console.printText(std::string(TextConsole::columns, '#'));
    }
    console.moveCursor(30, 1);
    console.printText(" F1 Info   status line");
  }

  // Shows the pages with the keys typed ahead; true when they were left, false when they were
  // still waiting for a key once the keys ran out.
  bool run(std::string_view keys) {
    port.type(keys);
    try {
      showInformationPages(console);
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }

  // A row's characters up to its last printed one. Printed cells carry the text colour and blank
  // cells index 0, so trailing spaces that were printed count.
  std::string printedText(int row) const {
    int end = TextConsole::columns;
    while (end > 0 && console.cell(row, end).colour == 0) --end;
    return console.rowText(row).substr(0, end);
  }

  RecordingPort port;
  TextConsole console{port};
};

struct PageCase {
  int page;
  std::string keys;                     // typed ahead to reach the page
  std::map<int, std::string> textRows;  // every other row is blank
};

const PageCase pageCases[] = {
    {1,
     "",
     {
         {2, "    ****   Information of TOLM program   ****"},
         {4, "           1996-04-26  by  Varnholm"},
         {6, "    The program calculates inductances for various structures"},
         {7, "    made of round wire located in free air.       "},
         {9, "    A specific inductor is chosen by number, space bar back to menu level."},
         {10, "    Arrow keys can also be used to change a calculation."},
         {12, "    Keys:                F1: This info"},
         {13, "                         F5: Report heading      (LPT1)"},
         {14, "                         F6: Report              (LPT1)"},
         {15, "                         F7: Exit   "},
         {17, "                         \x15 : Screen saver on     ( any key off )"},
         {18, "     "},
         {20, "     "},
         {21, "     "},
         {22, "    Input values  are entered by the respective letter"},
         {23, "    as described in the following."},
         {26, "                                          (esc out  space bar more)"},
     }},
    {2,
     "<Space>",
     {
         {2, "    1. Wire             Key:"},
         {3, "                                         - straight round wire"},
         {4, "    - wire length:      <l>              - free space is assumed"},
         {5, "    - wire diameter:    <d>"},
         {6, "     "},
         {7, "     "},
         {8, "    2. Stub"},
         {10, "    - inner length:     <l>              - a shorted stub made of round wire"},
         {11, "    - inner spacing:    <s>                with rectancular pendings."},
         {12, "    - wire diameter:    <d>"},
         {15, "    3. Loop                              - one turn or many turn loop"},
         {16, "                                           "},
         {17, "    - inner diameter:   <i>                The formula is valid for a circular"},
         {18, "    - wire diameter:    <d>                loop, where the diameter of the wire"},
         {19, "    - turns number:     <n>                bunch is much smaller than the "},
         {20, "                                           diameter of the loop"},
         {21, "    Calculates: L = inductance"},
         {22, "                t = thickness of the wire bunch = d * sqrt (N)"},
         {26, "                                           (esc out  space bar more)"},
     }},
    {3,
     "<Space><Space>",
     {
         {2, "    4. Spiral coil      Key:"},
         {4, "    - outer diameter:   <o>     "},
         {5, "    - wire diameter:    <d>"},
         {6, "    - wire spacing:     <s>"},
         {7, "    - turns number:     <n>"},
         {10, "    5. Cyl. coil 1                       - one layer cylinder coil"},
         {12, "    - inner diameter    <i>              - Di = coil former diameter"},
         {13, "    - wire diameter:    <d>              - give d = wire diameter +"},
         {14, "    - turns number:     <n>                         wire spacing"},
         {16, "    Calculates: L = inductance, l = coil lenght"},
         {19, "    6. Cyl. coil 2                       - multilayer cylinder coil"},
         {21, "    - inner diameter:   <i>              "},
         {22, "    - wire diameter:    <d>"},
         {23, "    - coil length:      <l>"},
         {24, "    - turns number:     <n>"},
         {26, "    Calculates: L = inductance"},
         {27, "                k = layers                 (esc out  space bar more)"},
     }},
};

TEST(InformationPages, PagesOneToThreeShowTheirTextsRowByRow) {
  for (const PageCase& expected : pageCases) {
    SCOPED_TRACE("page " + std::to_string(expected.page));
    PagesSession pages;
    ASSERT_FALSE(pages.run(expected.keys)) << "the pages were left";
    for (int row = 1; row <= TextConsole::rows; ++row) {
      auto text = expected.textRows.find(row);
      EXPECT_EQ(pages.printedText(row), text == expected.textRows.end() ? "" : text->second)
          << "row " << row;
    }
    // The longest page's last line end stays inside the text area: nothing scrolled.
    EXPECT_EQ(pages.console.cursorRow(), expected.page == 3 ? 28 : 27);
    EXPECT_EQ(pages.console.cursorColumn(), 1);
  }
}

TEST(InformationPages, NoticePageKeepsItsLayout) {
  PagesSession pages;
  ASSERT_FALSE(pages.run("<PgDn><PgDn><PgDn>"));

  EXPECT_EQ(pages.printedText(2), page4Title);
  EXPECT_EQ(pages.printedText(26),
            "                                        (esc. out   spacebar back)");
  for (int row : {1, 3, 5, 8, 14, 19, 23, 25, 27, 28, 29, 30}) {
    EXPECT_EQ(pages.printedText(row), "") << "row " << row;
  }
  auto indentedBy = [](const std::string& text, std::size_t spaces) {
    return text.size() > spaces && text.find_first_not_of(' ') == spaces;
  };
  for (int row : {4, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 24}) {
    EXPECT_TRUE(indentedBy(pages.printedText(row), 4)) << "row " << row;
  }
  for (int row : {20, 21, 22}) {
    EXPECT_TRUE(indentedBy(pages.printedText(row), 19)) << "row " << row;
  }
  EXPECT_NE(pages.printedText(20).find("Varnholm"), std::string::npos);
  for (int row = 1; row <= TextConsole::rows; ++row) {
    EXPECT_LT(pages.printedText(row).size(), 80u) << "row " << row;
  }
}

TEST(InformationPages, EachPressTurnsOnePageCyclingBackAndOnlyTheNoticeSetsColour7) {
  PagesSession pages;
  pages.console.setTextColour(12);
  pages.port.pressLater("<Space><PgDn>Q<Space>");
  ASSERT_FALSE(pages.run(""));

  const std::vector<std::string> titles = {page1Title, page2Title, page3Title, page4Title,
                                           page1Title};
  const std::vector<int> colours = {12, 12, 12, 7, 7};
  ASSERT_EQ(pages.port.shown.size(), titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(pages.port.shown[i].titleRow, titles[i]) << "wait " << i;
    EXPECT_EQ(pages.port.shown[i].titleColour, colours[i]) << "wait " << i;
  }
}

TEST(InformationPages, KeysTypedAheadTurnOnePageEach) {
  const struct {
    const char* keys;
    const std::string& page;
  } cases[] = {
      {"<Space><Space><Space>", page4Title},
      {"<PgDn><PgDn>", page3Title},
      {"Q", page2Title},
      {"<Space><Space><Space><Space>", page1Title},
      {"<PgDn>Q<Space><PgDn><Space>", page2Title},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    PagesSession pages;
    ASSERT_FALSE(pages.run(c.keys));
    EXPECT_EQ(pages.printedText(2), c.page);
    EXPECT_EQ(pages.port.waits, 1);  // every typed key was taken before blocking
  }
}

TEST(InformationPages, OtherKeysNeitherTurnNorRedraw) {
  for (std::string key : {"a", "q", "<PgUp>", "<Up>", "<Down>", "<Left>", "<Right>", "<Enter>", "0",
                          "1", "6", "9", "<F1>", "<F5>", "<21>", "<Tab>"}) {
    SCOPED_TRACE(key);
    PagesSession pages;
    pages.port.pressLater(key + "<Space>");
    ASSERT_FALSE(pages.run(""));
    const auto& shown = pages.port.shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].revision, shown[0].revision);
    EXPECT_EQ(shown[1].titleRow, page1Title);
    EXPECT_EQ(shown[2].titleRow, page2Title);
  }
}

TEST(InformationPages, EscAndF7AndCapitalALeaveFromAnyPageWithTheScreenBlank) {
  for (std::string keys : {"<Esc>", "<F7>", "A", "<Space><Esc>", "<PgDn><PgDn><F7>",
                           "<Space><Space><Space>A", "a<Up><Esc>"}) {
    SCOPED_TRACE(keys);
    PagesSession pages;
    ASSERT_TRUE(pages.run(keys + "2"));
    for (int row = 1; row <= TextConsole::rows; ++row) {
      for (int column = 1; column <= TextConsole::columns; ++column) {
        ASSERT_EQ(pages.console.cell(row, column), Cell{}) << row << "," << column;
      }
    }
    EXPECT_EQ(pages.console.cursorRow(), 1);
    EXPECT_EQ(pages.console.cursorColumn(), 1);
    EXPECT_EQ(pages.console.pollKey().bytes(),
              "2");  // keys after the leaving one stay for the caller
  }
}

}  // namespace
}  // namespace tolm
