#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm::e2e {

// A program run with pipes for its standard input, output and error; found on PATH unless argv[0]
// is a path.
struct PipedResult {
  int status = -1;  // the exit status; -1 after a signal
  std::string output, errors;
  long peakResidentKilobytes = 0;
};

// Runs argv in directory, writing to its standard input what nextInput gives until it gives
// nothing, and handing each piece of its standard output to takeOutput (which then leaves
// PipedResult::output empty) when there is one.
PipedResult runPiped(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                     const std::function<std::string()>& nextInput,
                     const std::function<void(std::string_view)>& takeOutput = {});

// A conversation: each of rows is written once the program's output holds as many lines as rows
// were written before it, as a program that waits for each answer writes them; the input ends
// after the last. A program that holds an answer back is killed after a minute without output
// (status -1).
PipedResult runConversation(const std::vector<std::string>& argv,
                            const std::filesystem::path& directory,
                            const std::vector<std::string>& rows);

// The same with the whole input at once.
PipedResult runPiped(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                     std::string input = "");

}  // namespace tolm::e2e
