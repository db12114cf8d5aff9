#include "tests/e2e/PipedCommand.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace tolm::e2e {

namespace {

// Input is asked of nextInput only while inputWanted (when given) says so; while it waits for
// output to want more, a minute without any ends the program.
PipedResult runWithPipes(const std::vector<std::string>& argv,
                         const std::filesystem::path& directory,
                         const std::function<std::string()>& nextInput,
                         const std::function<void(std::string_view)>& takeOutput,
                         const std::function<bool()>& inputWanted) {
  int input[2], output[2], errors[2];
  if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]}) close(fd);
    if (chdir(directory.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  close(errors[1]);
  // A program that stops reading must not end this one.
  std::signal(SIGPIPE, SIG_IGN);
  fcntl(input[1], F_SETFL, O_NONBLOCK);

  PipedResult result;
  std::string pending;
  std::size_t sent = 0;
  int inputFd = input[1];
  const auto askForInput = [&] {
    if (inputFd < 0 || !pending.empty() || (inputWanted && !inputWanted())) return;
    pending = nextInput();
    sent = 0;
    if (pending.empty()) {
      close(inputFd);
      inputFd = -1;
    }
  };
  askForInput();
  bool outputOpen = true, errorsOpen = true;
  char buffer[65536];
  while (outputOpen || errorsOpen) {
    pollfd fds[3] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}, {inputFd, POLLOUT, 0}};
    if (!outputOpen) fds[0].fd = -1;
    if (!errorsOpen) fds[1].fd = -1;
    if (pending.empty()) fds[2].fd = -1;
    const bool waitingForAnswer = inputWanted && inputFd >= 0 && pending.empty();
    const int ready = poll(fds, 3, waitingForAnswer ? 60'000 : -1);
    if (ready == 0) {
      kill(child, SIGKILL);
      break;
    }
    if (ready < 0) continue;
    if (fds[0].revents != 0) {
      const ssize_t n = read(output[0], buffer, sizeof buffer);
      if (n <= 0) {
        outputOpen = false;
      } else if (takeOutput) {
        takeOutput(std::string_view(buffer, static_cast<std::size_t>(n)));
      } else {
        result.output.append(buffer, static_cast<std::size_t>(n));
      }
      askForInput();
    }
    if (fds[1].revents != 0) {
      const ssize_t n = read(errors[0], buffer, sizeof buffer);
      if (n <= 0)
        errorsOpen = false;
      else
        result.errors.append(buffer, static_cast<std::size_t>(n));
    }
    if (inputFd >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(inputFd, pending.data() + sent, pending.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN) sent = pending.size();  // it stopped reading
      if (sent == pending.size()) {
        pending.clear();
        if (n < 0) {
          close(inputFd);
          inputFd = -1;
        }
        askForInput();
      }
    }
  }
  if (inputFd >= 0) close(inputFd);
  close(output[0]);
  close(errors[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peakResidentKilobytes = usage.ru_maxrss;
  return result;
}

}  // namespace

PipedResult runPiped(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                     const std::function<std::string()>& nextInput,
                     const std::function<void(std::string_view)>& takeOutput) {
  return runWithPipes(argv, directory, nextInput, takeOutput, {});
}

PipedResult runConversation(const std::vector<std::string>& argv,
                            const std::filesystem::path& directory,
                            const std::vector<std::string>& rows) {
  std::size_t written = 0, lines = 0;
  std::string output;
  PipedResult result = runWithPipes(
      argv, directory, [&] { return written < rows.size() ? rows[written++] : std::string(); },
      [&](std::string_view piece) {
        output += piece;
        lines += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n'));
      },
      [&] { return written == rows.size() || lines >= written; });
  result.output = std::move(output);
  return result;
}

PipedResult runPiped(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                     std::string input) {
  return runPiped(argv, directory, [&input] { return std::exchange(input, std::string()); });
}

}  // namespace tolm::e2e
