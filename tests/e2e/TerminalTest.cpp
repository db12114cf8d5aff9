#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/TerminalSession.h"
#include "tests/e2e/TmuxSession.h"
#include "tests/e2e/ValuesLine.h"

namespace tolm::e2e {
namespace {

struct SignalCase {
  const char* name;
  int number;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
  *os << c.name;
}

class EndingSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, EndsTheProgramWithoutSaving) {
  TemporaryDirectory directory;
  auto file = directory.path() / "tolm1.dat";
  writeFile(file, valuesLine({{1, "100"}}));
  auto writtenAt = std::filesystem::last_write_time(file);
  TerminalSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitForText(6, 4, "   l =  100.00 mm"));
  session.send("1l5");  // a value half typed, and one entered: neither may be saved
  ASSERT_TRUE(session.waitForText(12, 4, "   l / mm  : ? 5"));

  ASSERT_EQ(kill(session.processId(), GetParam().number), 0);
  EXPECT_TRUE(session.waitForExit());
  EXPECT_EQ(readFile(file), valuesLine({{1, "100"}}));
  EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt);
}

// After an ending signal the terminal is as the shell that started the program had it: echo and
// line editing back on.
TEST_P(EndingSignal, GivesTheTerminalBack) {
  TemporaryDirectory directory;
  TerminalSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitForText(30, 5, "< F1 > : info"));
  ASSERT_FALSE(session.modes().c_lflag & ECHO);
  ASSERT_EQ(kill(session.processId(), GetParam().number), 0);
  ASSERT_TRUE(session.waitForExit());
  const termios modes = session.modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ISIG);
  EXPECT_TRUE(modes.c_iflag & ICRNL);
  EXPECT_TRUE(modes.c_oflag & OPOST);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndingSignal,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"HangUp", SIGHUP},
                                           SignalCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows of a larger pane from (top, left) on, 80 columns each, as many as the main screen has.
std::vector<std::string> block(const std::vector<std::string>& rows, int top, int left) {
  std::vector<std::string> part;
  for (int r = top; r < top + 30; ++r) part.push_back(columns(rows[r - 1], left, 80));
  return part;
}

TEST(Terminal, ALargerPaneShowsTheScreenCentredOnBlank) {
  TemporaryDirectory directory;
  TerminalSession session({.directory = directory.path(), .width = 132, .height = 43});
  const auto expected = freshMainScreen();
  // 13 spare rows may be split either way; the 52 spare columns evenly.
  int top = 0;
  bool shown = session.waitFor([&](const auto& rows) {
    for (int candidate : {7, 8}) {
      if (block(rows, candidate, 27) == expected) {
        top = candidate;
        return true;
      }
    }
    return false;
  });
  ASSERT_TRUE(shown) << "row 7 [" << session.row(7) << "] row 8 [" << session.row(8) << "]";

  auto rows = session.screen();
  for (int r = 1; r <= 43; ++r) {
    auto line = rows[r - 1];
    if (r >= top && r < top + 30) line = columns(line, 1, 26) + columns(line, 107, 26);
    EXPECT_EQ(line.find_first_not_of(' '), std::string::npos) << "row " << r << ": " << line;
  }
  // The border black, the grid on its background entry.
  const TerminalScreen& screen = session.terminal();
  for (int r = 1; r <= 43; ++r) {
    for (int c = 1; c <= 132; ++c) {
      bool inGrid = r >= top && r < top + 30 && c >= 27 && c < 27 + 80;
      ASSERT_EQ(screen.visibleCell(r, c).paper, inGrid ? 0x0000a2 : 0x000000) << r << "," << c;
    }
  }
}

TEST(Terminal, ATooSmallPaneShowsANoticeAndKeysTypedMeanwhileAreKept) {
  TemporaryDirectory directory;
  TmuxSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));

  session.resize(70, 20);
  auto notice = [](const std::vector<std::string>& rows) {
    bool mentionsSize = std::any_of(rows.begin(), rows.end(), [](const auto& row) {
      return row.find("80") != std::string::npos && row.find("30") != std::string::npos;
    });
    bool titleShown = std::any_of(rows.begin(), rows.end(), [](const auto& row) {
      return row.find("Wire inductor design") != std::string::npos;
    });
    return mentionsSize && !titleShown;
  };
  EXPECT_TRUE(session.waitFor(notice)) << session.row(1);
  session.send("2");

  session.resize(80, 30);
  auto expected =
      withTexts(freshMainScreen(), {{2, 29, std::string(22, ' ')}, {5, 29, "   -------------   "}});
  bool back = session.waitFor([&](const auto& rows) { return rows == expected; });
  auto rows = session.screen();
  for (int r = 0; r < 30; ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r + 1;
  EXPECT_TRUE(back);
}

// A terminal that cannot place the cursor is refused before the screen starts: one line, status 2.
TEST(Terminal, ATerminalThatCannotPlaceTheCursorIsRefused) {
  TemporaryDirectory directory;
  TerminalSession session({.directory = directory.path(), .term = "dumb"});
  ASSERT_TRUE(session.waitForExit());
  EXPECT_EQ(session.exitStatus(), 2);
  const auto rows = session.screen();
  EXPECT_EQ(rows[0].rfind("tolm: ", 0), 0u) << rows[0];
  EXPECT_NE(rows[0].find("dumb"), std::string::npos) << rows[0];
  for (std::size_t r = 2; r < rows.size(); ++r) EXPECT_EQ(rows[r], std::string(80, ' ')) << r + 1;
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "tolm1.dat"));
}

}  // namespace
}  // namespace tolm::e2e
