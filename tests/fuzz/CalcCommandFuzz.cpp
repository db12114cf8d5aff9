// Reads arbitrary bytes as a command line and the standard input of tolm calc or tolm design: the
// first line is the program's arguments, separated by blanks, and the rest is the input a batch
// reads.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "cli/args/UsageError.h"
#include "cli/args/ValueReading.h"
#include "cli/commands/CalcCommand.h"
#include "cli/commands/DesignCommand.h"
#include "structures/NumberReading.h"
#include "tests/fuzz/FuzzChecks.h"

namespace tolm::fuzz {
namespace {

std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : line) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The designs a sweep of these arguments would compute; the limit of a million is tested
// elsewhere, and a run that long tells the fuzzer nothing new.
std::size_t designsOf(const std::vector<std::string>& arguments) {
  std::size_t designs = 1;
  for (const std::string& argument : arguments) {
    const auto equals = argument.find('=');
    if (equals == argument.npos) continue;
    try {
      designs *= readValueOrRange(std::string_view(argument).substr(equals + 1), ValueKind::Length)
                     .count();
    } catch (const UsageError&) {
    }
    if (designs > 2000) return designs;
  }
  return designs;
}

// A value that is a plain decimal is read as the prompt reads it.
void checkPlainValue(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789.+-") != text.npos) return;
  try {
    const float value = readValue(text, ValueKind::Number).stored;
    const ScanResult prompt = scanNumber(text);
    require(prompt.outcome == ScanOutcome::Accepted && prompt.end == text.size() &&
                prompt.value == value,
            "a plain decimal stores what the prompt stores");
  } catch (const UsageError&) {
  }
}

void checkRun(int status, const std::string& command, bool batch, bool help,
              const std::ostringstream& out, const std::ostringstream& errors) {
  require(status >= 0 && status <= 2, "the exit status is 0, 1 or 2");
  const std::string said = errors.str();
  // Beyond the results, a batch may only say once that a column stands in for a value beside it.
  if (status == 0)
    require(said.empty() || (batch && said.find(" stands in for ") != said.npos &&
                             said.find('\n') + 1 == said.size()),
            "a command that computed everything says nothing else");
  if (status == 2) {
    require(said.starts_with("tolm " + command + ": "), "a refusal names the command");
    // A word it does not know at all (a structure) gets a pointer to the help instead.
    require(said.find("\nUsage: tolm " + command + " ") != said.npos || batch ||
                said.ends_with(" See 'tolm " + command + " --help'.\n"),
            "an argument refused is followed by the usage, or by a pointer to the help");
  }
  if (help) require(status == 0 && !out.str().empty(), "--help shows the usage");
}

void check(std::string_view data) {
  const auto lineEnd = data.find('\n');
  const std::vector<std::string> words = wordsOf(data.substr(0, lineEnd));
  const std::string input(lineEnd == data.npos ? std::string_view() : data.substr(lineEnd + 1));
  for (const std::string& word : words)
    checkPlainValue(std::string_view(word).substr(word.find('=') + 1));

  const std::vector<std::string_view> arguments(words.begin(), words.end());
  const CommandLine line = parseCommandLine(arguments, "/dev/lp0");
  if (line.action == CommandLine::Action::Refuse)
    require(!line.error.empty() && line.error.find('\n') == line.error.npos,
            "a refused command line says why in one line");
  std::istringstream in(input);
  std::ostringstream out, errors;
  if (line.action == CommandLine::Action::RunCalc && designsOf(line.calc.arguments) <= 2000) {
    checkRun(runCalc(line.calc, in, out, errors, "tolm"), "calc", line.calc.batch, line.calc.help,
             out, errors);
  } else if (line.action == CommandLine::Action::RunDesign &&
             designsOf(line.design.arguments) <= 20) {
    // Each target takes a solve, which may sum a million turns.
    checkRun(runDesign(line.design, inductanceMethods(), in, out, errors, "tolm"), "design",
             line.design.batch, line.design.help, out, errors);
  }
}

}  // namespace
}  // namespace tolm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolm::fuzz::check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
