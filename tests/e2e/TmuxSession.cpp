#include "tests/e2e/TmuxSession.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tolm::e2e {
namespace {

std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

std::vector<std::string> splitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    characters.emplace_back(text.substr(i, n));
    i += n;
  }
  return characters;
}

std::string shellQuote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

}  // namespace

CommandResult runCommand(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(pipeFds[1]);
  CommandResult result;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolm-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string columns(std::string_view utf8, int column, int count) {
  auto characters = splitCharacters(utf8);
  std::string part;
  for (int i = column - 1; i < column - 1 + count && i < static_cast<int>(characters.size()); ++i)
    part += characters[i];
  return part;
}

TmuxSession::TmuxSession(const Options& options) : width_(options.width), height_(options.height) {
  static std::atomic<int> sessions{0};
  socket_ = "tolm-e2e-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
  std::string command = "exec env TERM=" + shellQuote(options.term) +
                        " LANG=" + shellQuote(options.lang) + " LC_ALL= " +
                        shellQuote(TOLM_BINARY);
  for (const auto& argument : options.arguments) command += " " + shellQuote(argument);
  auto started = tmux({"new-session", "-d", "-s", "main", "-x", std::to_string(width_), "-y",
                       std::to_string(height_), "-c", options.directory.string(), command, ";",
                       "set-option", "-t", "main", "remain-on-exit", "on"});
  if (started.status != 0) throw std::runtime_error("tmux did not start");
}

TmuxSession::~TmuxSession() { tmux({"kill-server"}); }

CommandResult TmuxSession::tmux(std::vector<std::string> arguments) const {
  std::vector<std::string> argv{"tmux", "-u", "-f", "/dev/null", "-L", socket_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runCommand(argv);
}

void TmuxSession::press(std::initializer_list<std::string_view> keys) {
  for (auto key : keys) tmux({"send-keys", "-t", "main", std::string(key)});
}

void TmuxSession::type(std::string_view text) {
  for (const auto& character : splitCharacters(text))
    tmux({"send-keys", "-t", "main", "-l", character});
}

std::vector<std::string> TmuxSession::screen() const {
  auto captured = tmux({"capture-pane", "-p", "-N", "-t", "main"});
  std::vector<std::string> rows;
  std::istringstream lines(captured.output);
  std::string line;
  while (static_cast<int>(rows.size()) < height_ && std::getline(lines, line)) {
    auto length = static_cast<int>(splitCharacters(line).size());
    if (length < width_) line.append(width_ - length, ' ');
    rows.push_back(line);
  }
  while (static_cast<int>(rows.size()) < height_) rows.emplace_back(width_, ' ');
  return rows;
}

std::string TmuxSession::row(int n) const { return screen().at(n - 1); }

std::string TmuxSession::screenWithColours() const {
  return tmux({"capture-pane", "-p", "-e", "-N", "-t", "main"}).output;
}

bool TmuxSession::waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
                          std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition(screen())) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool TmuxSession::waitForText(int row, int column, std::string_view text,
                              std::chrono::milliseconds timeout) const {
  auto count = static_cast<int>(splitCharacters(text).size());
  return waitFor(
      [&](const std::vector<std::string>& rows) {
        return row >= 1 && row <= static_cast<int>(rows.size()) &&
               columns(rows[row - 1], column, count) == text;
      },
      timeout);
}

bool TmuxSession::exited() const {
  auto dead = tmux({"display-message", "-p", "-t", "main", "#{pane_dead}"});
  return dead.output.rfind("1", 0) == 0;
}

bool TmuxSession::waitForExit(std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!exited()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

int TmuxSession::exitStatus() const {
  auto status = tmux({"display-message", "-p", "-t", "main", "#{pane_dead_status}"});
  return std::atoi(status.output.c_str());
}

int TmuxSession::processId() const {
  auto pid = tmux({"display-message", "-p", "-t", "main", "#{pane_pid}"});
  return std::atoi(pid.output.c_str());
}

void TmuxSession::resize(int width, int height) {
  width_ = width;
  height_ = height;
  tmux({"resize-window", "-t", "main", "-x", std::to_string(width), "-y", std::to_string(height)});
}

}  // namespace tolm::e2e
