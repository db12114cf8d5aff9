#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm::e2e {

// The result of a command run without a shell.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult runCommand(const std::vector<std::string>& argv);

// A fresh empty directory under the system's temporary folder, removed with the object.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view content);

// The real build/tolm running in a pane of its own tmux server, driven by real keys and read back
// from the pane.
class TmuxSession {
 public:
  struct Options {
    std::filesystem::path directory;  // the working directory of the program
    std::vector<std::string> arguments;
    std::string term = "tmux-256color";
    std::string lang = "C.UTF-8";
    int width = 80;
    int height = 30;
  };

  explicit TmuxSession(const Options& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux name ("F1", "Up", "NPage", "Enter", "Escape", "Space", "C-u"), one each.
  void press(std::initializer_list<std::string_view> keys);
  // Literal text, one key per character (UTF-8 allowed, such as "§").
  void type(std::string_view text);

  // The pane's rows, each padded with blanks to the pane's width (counted in characters).
  std::vector<std::string> screen() const;
  // Row n, 1-based, padded as above.
  std::string row(int n) const;
  // The pane with its colour escapes, as tmux's capture-pane -e gives it.
  std::string screenWithColours() const;

  // Waits until the condition holds for the screen; false when the time runs out.
  bool waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Waits until row n, from column c (1-based), reads text.
  bool waitForText(int row, int column, std::string_view text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Waits until the program has ended; false when the time runs out.
  bool waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool exited() const;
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
