#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TemporaryDirectory.h"

namespace tolm::e2e {

// The result of a command run without a shell.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult runCommand(const std::vector<std::string>& argv);

using testing::TemporaryDirectory;

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view content);

// A cell's foreground and background as terminal colour indexes: 0 to 255, defaultColour for
// the terminal's own, directColour for a 24-bit value, which the Rgb field then holds (0xRRGGBB).
struct CellColours {
  static constexpr int defaultColour = -1;
  static constexpr int directColour = -2;
  int foreground = defaultColour;
  int background = defaultColour;
  int foregroundRgb = 0;
  int backgroundRgb = 0;
  friend bool operator==(const CellColours&, const CellColours&) = default;
};
void PrintTo(const CellColours& colours, std::ostream* os);

// Parses capture-pane -e output into cell colours; each row is padded to width cells with the
// colours in force at its end.
std::vector<std::vector<CellColours>> parseColouredRows(std::string_view captured, int width,
                                                        int height);

// Polls the condition until it holds; false when the time runs out.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The real build/tolm running in a pane of its own tmux server, driven by real keys and read back
// from the pane.
class TmuxSession {
 public:
  struct Options {
    std::filesystem::path directory;  // the working directory of the program
    std::vector<std::string> arguments = {};
    std::string term = "tmux-256color";
    std::string lang = "C.UTF-8";
    int width = 80;
    int height = 30;
    // A shell command the pane runs once the program has ended (say, to record the terminal's
    // modes then); empty: the program is the pane's process itself.
    std::string thenRun = {};
  };

  explicit TmuxSession(const Options& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux name ("F1", "Up", "NPage", "Enter", "Escape", "Space", "C-u"), one each.
  void press(std::initializer_list<std::string_view> keys);
  // Literal text, one key per character (UTF-8 allowed, such as "§").
  void type(std::string_view text);
  // Literal text with tmux key names in angle brackets: "2s12.5<Enter>", "1<F5><F6>".
  void send(std::string_view keys);

  // The pane's rows, each padded with blanks to the pane's width (counted in characters).
  std::vector<std::string> screen() const;
  // Row n, 1-based, padded as above.
  std::string row(int n) const;
  // The pane with its colour escapes, as tmux's capture-pane -e gives it.
  std::string screenWithColours() const;
  // The colour indexes of every cell, row by row, read from screenWithColours().
  std::vector<std::vector<CellColours>> cellColours() const;

  // Waits until the condition holds for the screen; false when the time runs out.
  bool waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Waits until row n, from column c (1-based), reads text.
  bool waitForText(int row, int column, std::string_view text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Waits until the program has ended; false when the time runs out.
  bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool exited() const;
  // The ended program's exit status; 128 + n after signal n, -1 while tmux has not seen it end.
  int exitStatus() const;
  int processId() const;
  void resize(int width, int height);

 private:
  CommandResult tmux(std::vector<std::string> arguments) const;
  std::string socket_;
  int width_;
  int height_;
};

// The part of a UTF-8 text from character column c (1-based) on, n characters long.
std::string columns(std::string_view utf8, int column, int count);

}  // namespace tolm::e2e
