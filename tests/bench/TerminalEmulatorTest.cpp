#include "bench/TerminalEmulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolm::bench {
namespace {

// A small screen keeps the expected rows readable: 4 rows of 10 columns.
std::vector<std::string> rowsAfter(std::string_view bytes) {
  TerminalEmulator screen(4, 10);
  screen.feed(bytes);
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.rows(); ++row) rows.push_back(screen.rowText(row));
  return rows;
}

struct TextCase {
  std::string_view what;
  std::string_view bytes;
  std::vector<std::string> rows;
};

TEST(TerminalEmulator, PlacesTextAsXtermDoes) {
  const std::string blank(10, ' ');
  const TextCase cases[] = {
      {"position",
       "ab\x1b[2;3Hcd\x1b[4d\x1b[9Gz",
       {"ab        ", "  cd      ", blank, "        z "}},
      {"pending wrap: the 11th character goes to the next row",
       "0123456789X",
       {"0123456789", "X         ", blank, blank}},
      {"a carriage return cancels the pending wrap",
       "0123456789\rX",
       {"X123456789", blank, blank, blank}},
      {"a line feed on the last row scrolls",
       "top\x1b[4;1Hlast\n\rnew",
       {blank, blank, "last      ", "new       "}},
      {"scrolling stays inside the region",
       "top\x1b[2;3r\x1b[2;1Ha\x1b[3;1Hb\n\x1b[4;1Hfoot",
       {"top       ", "b         ", blank, "foot      "}},
      {"reverse index at the top scrolls down",
       "one\x1b[2;1Htwo\x1b[1;1H\x1bMnew",
       {"new       ", "one       ", "two       ", blank}},
      {"repeat", "_\x1b[9b", {"__________", blank, blank, blank}},
      {"erase characters, erase to the line's start",
       "abcdef\x1b[1;2H\x1b[3X\x1b[2;1Hxyz\x1b[2;2H\x1b[1K",
       {"a   ef    ", "  z       ", blank, blank}},
      {"insert and delete characters",
       "abcdef\x1b[1;2H\x1b[2@\x1b[2;1Habcdef\x1b[2;2H\x1b[2P",
       {"a  bcdef  ", "adef      ", blank, blank}},
      {"insert and delete lines",
       "1\x1b[2;1H2\x1b[3;1H3\x1b[2;1H\x1b[L\x1b[4;1H\x1b[M",
       {"1         ", blank, "2         ", blank}},
      {"insert mode", "abc\x1b[1;1H\x1b[4hX\x1b[4lY", {"XYbc      ", blank, blank, blank}},
      {"line drawing set", "\x1b(0qx\x1b(Bq", {"\u2500\u2502q       ", blank, blank, blank}},
      {"UTF-8", "\u2591\u00a7", {"\u2591\u00a7        ", blank, blank, blank}},
      {"the alternate screen gives the main one back",
       "main\x1b[?1049hALT\x1b[?1049l!",
       {"main!     ", blank, blank, blank}},
      {"clear", "abc\x1b[2;1Hdef\x1b[H\x1b[2J", {blank, blank, blank, blank}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(rowsAfter(c.bytes), c.rows) << c.what;
  }
}

TEST(TerminalEmulator, ReadsBytesSplitAnywhere) {
  const std::string bytes = "\x1b[2;3H\u2591\x1b]4;1;rgb:12/34/56\x1b\\\x1b[31mX";
  TerminalEmulator whole(4, 10);
  whole.feed(bytes);
  TerminalEmulator split(4, 10);
  for (char byte : bytes) split.feed(std::string_view(&byte, 1));
  EXPECT_EQ(split.visibleScreen(), whole.visibleScreen());
  EXPECT_EQ(split.rowText(2), "  \u2591X      ");
  EXPECT_EQ(split.visibleCell(2, 4).ink, 0x123456);
  EXPECT_EQ(split.textBytes(), 3u + 1u);
}

TEST(TerminalEmulator, ShowsColoursThroughThePalette) {
  TerminalEmulator screen(2, 10);
  // Erasing fills with the background in force; text keeps its palette index, so redefining
  // the entry recolours it.
  screen.feed("\x1b[44m\x1b[2J\x1b[H\x1b[31mA\x1b[38;5;196mB\x1b[38;2;1;2;3mC\x1b[0;7mD");
  EXPECT_EQ(screen.visibleCell(2, 10).paper, 0x0000ee);
  EXPECT_EQ(screen.visibleCell(1, 1).ink, 0xcd0000);
  EXPECT_EQ(screen.visibleCell(1, 2).ink, 0xff0000);
  EXPECT_EQ(screen.visibleCell(1, 3).ink, 0x010203);
  EXPECT_EQ(screen.visibleCell(1, 4).ink, VisibleCell::defaultPaper);
  EXPECT_EQ(screen.visibleCell(1, 4).paper, VisibleCell::defaultInk);

  screen.feed("\x1b]4;1;rgb:ff/80/00\x07\x1b]4;4;rgb:0000/0000/4040\x1b\\");
  EXPECT_EQ(screen.visibleCell(1, 1).ink, 0xff8000);
  EXPECT_EQ(screen.visibleCell(2, 10).paper, 0x000040);
  screen.feed("\x1b]104\x07");
  EXPECT_EQ(screen.visibleCell(1, 1).ink, 0xcd0000);
  EXPECT_TRUE(screen.unknownSequences().empty());
}

TEST(CompareScreens, CountsTheCellsThatLookDifferent) {
  TerminalEmulator screen(2, 10);
  screen.feed("\x1b[40m\x1b[2J\x1b[31m   ab");
  VisibleScreen before = screen.visibleScreen();
  // Blanks in another ink look the same; a character in another colour or a new one does not.
  screen.feed("\x1b[H\x1b[32m   a\x1b[31mb\u2591");
  ScreenDifference difference = compareScreens(before, screen.visibleScreen());
  EXPECT_EQ(difference.cells, 2);
  EXPECT_EQ(difference.characterBytes, 1 + 3);

  // Redefining the background's entry changes the look of every cell at once.
  before = screen.visibleScreen();
  screen.feed("\x1b]4;0;rgb:00/00/a0\x1b\\");
  EXPECT_EQ(compareScreens(before, screen.visibleScreen()).cells, 20);
}

TEST(TerminalEmulator, ReportsSequencesItDoesNotKnow) {
  TerminalEmulator screen(2, 10);
  screen.feed("\x1b[6n\x1b[?9999h\x1b]52;c;eA==\x07ok");
  EXPECT_EQ(screen.rowText(1), "ok        ");
  std::vector<std::string> unknown;
  for (const auto& [sequence, count] : screen.unknownSequences()) unknown.push_back(sequence);
  EXPECT_EQ(unknown, (std::vector<std::string>{"\\E[6n", "\\E[?9999h", "\\E]52;c;eA=="}));
}

}  // namespace
}  // namespace tolm::bench
