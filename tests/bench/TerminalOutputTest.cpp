// The real program's terminal output, read back through the emulation of an xterm: the colours
// it shows, not only the characters.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench/FirstScreen.h"
#include "bench/PseudoTerminal.h"
#include "bench/TerminalEmulator.h"

namespace tolm::bench {
namespace {

class ProgramInTerminal {
 public:
  ProgramInTerminal(int rows, int columns) : screen_(rows, columns) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolm-output-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    directory_ = pattern;
    std::ofstream(directory_ / valuesFileName, std::ios::binary) << firstScreenValues;
    PseudoTerminal::Launch launch;
    launch.arguments = {TOLM_BINARY};
    launch.environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "HOME=" + directory_.string()};
    launch.directory = directory_;
    launch.rows = rows;
    launch.columns = columns;
    terminal_.emplace(launch);
    settle([&] { return findTitle(); });
  }
  ~ProgramInTerminal() {
    terminal_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  void type(std::string_view keys) {
    for (char key : keys) {
      terminal_->send(std::string_view(&key, 1));
      settle([] { return true; });
    }
  }

  const TerminalEmulator& screen() const { return screen_; }
  // Where the grid's top left cell is, from 1.
  int top() const { return top_; }
  int left() const { return left_; }

 private:
  template <typename Condition>
  void settle(Condition complete) {
    terminal_->settle([&](std::string_view bytes) { screen_.feed(bytes); }, complete,
                      std::chrono::milliseconds(100), std::chrono::seconds(5));
  }

  // The grid is where the title stands on its first row.
  bool findTitle() {
    const std::string title = firstScreenRow(1);
    for (int row = 1; row <= screen_.rows(); ++row) {
      std::string text = screen_.rowText(row);
      std::size_t at = text.find(title);
      if (at != std::string::npos) {
        top_ = row;
        left_ = static_cast<int>(text.substr(0, at).size()) + 1;  // the border is blanks
        return true;
      }
    }
    return false;
  }

  std::filesystem::path directory_;
  std::optional<PseudoTerminal> terminal_;
  TerminalEmulator screen_;
  int top_ = 0;
  int left_ = 0;
};

std::int32_t paperOf(const TerminalEmulator& screen, int row, int column) {
  return screen.visibleCell(row, column).paper;
}

TEST(TerminalOutput, ShowsTheFirstScreenInItsPalette) {
  ProgramInTerminal program(screenRows, screenColumns);
  ASSERT_EQ(program.top(), 1);
  ScreenDifference wrong = compareScreens(expectedFirstScreen(), program.screen().visibleScreen());
  EXPECT_EQ(wrong.cells, 0);
  EXPECT_TRUE(program.screen().unknownSequences().empty());
}

TEST(TerminalOutput, KeepsTheColoursThroughUpdates) {
  ProgramInTerminal program(screenRows, screenColumns);
  program.type("1l5\r ");
  const TerminalEmulator& screen = program.screen();
  ASSERT_EQ(screen.rowText(6).substr(3, 21), "   l =    5.00 mm    ");
  // Values and the underline on return to the menu in entry 7, titles in 14, all on entry 0.
  EXPECT_EQ(screen.visibleCell(6, 14).ink, rgbOf(7));
  EXPECT_EQ(screen.visibleCell(2, 30).ink, rgbOf(7));
  EXPECT_EQ(screen.visibleCell(4, 7).ink, rgbOf(14));
  EXPECT_EQ(screen.visibleCell(30, 5).ink, rgbOf(3));
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      ASSERT_EQ(paperOf(screen, row, column), rgbOf(0)) << row << "," << column;
    }
  }
}

TEST(TerminalOutput, FramesTheGridInBlack) {
  ProgramInTerminal program(screenRows + 4, screenColumns + 6);
  const TerminalEmulator& screen = program.screen();
  ASSERT_EQ(program.top(), 3);
  ASSERT_EQ(program.left(), 4);
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      bool inGrid = row >= 3 && row < 3 + screenRows && column >= 4 && column < 4 + screenColumns;
      ASSERT_EQ(paperOf(screen, row, column), inGrid ? rgbOf(0) : 0x000000) << row << "," << column;
    }
  }
  EXPECT_EQ(screen.visibleCell(3 + 29, 4 + 4).ink, rgbOf(3));
}

}  // namespace
}  // namespace tolm::bench
