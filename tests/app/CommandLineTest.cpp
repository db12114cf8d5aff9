#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tolm {
namespace {

TEST(CommandLine, ArgumentsChooseWhatTheProgramDoes) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::string printerPath;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::RunCalculator, "/dev/lp0", ""},
      {{"--printer=/tmp/report.txt"}, Action::RunCalculator, "/tmp/report.txt", ""},
      {{"--printer=a", "--printer=b"}, Action::RunCalculator, "b", ""},
      {{"--help"}, Action::ShowHelp, "/dev/lp0", ""},
      {{"--version"}, Action::ShowVersion, "/dev/lp0", ""},
      {{"--printer=/dev/usb/lp0", "--help"}, Action::ShowHelp, "/dev/usb/lp0", ""},
      {{"--colour"}, Action::Refuse, "/dev/lp0", "unknown argument: --colour"},
      {{"-h"}, Action::ShowHelp, "/dev/lp0", ""},
      {{"tolm1.dat"}, Action::Refuse, "/dev/lp0", "unknown command 'tolm1.dat'."},
      {{"cal", "wire"}, Action::Refuse, "/dev/lp0", "unknown command 'cal'; did you mean 'calc'?"},
      {{"--printer="},
       Action::Refuse,
       "/dev/lp0",
       "--printer needs a path, as in --printer=/dev/usb/lp0"},
      {{"--printer"},
       Action::Refuse,
       "/dev/lp0",
       "--printer needs a path, as in --printer=/dev/usb/lp0"},
      {{"--printer", "/tmp/report.txt"}, Action::RunCalculator, "/tmp/report.txt", ""},
      {{"--colour", "--help"}, Action::Refuse, "/dev/lp0", "unknown argument: --colour"},
      {{"--help", "--colour"}, Action::ShowHelp, "/dev/lp0", ""},
      {{"--version=2"}, Action::Refuse, "/dev/lp0", "--version takes no value"},
      {{"--", "--help"}, Action::Refuse, "/dev/lp0", "unknown argument: --"},
      {{"--colour", "calc", "wire"}, Action::Refuse, "/dev/lp0", "unknown argument: --colour"},
      {{"calc", "wire", "l=1"}, Action::RunCalc, "/dev/lp0", ""},
      {{"--help", "calc"}, Action::ShowHelp, "/dev/lp0", ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments, "/dev/lp0");
    const std::string first = c.arguments.empty() ? "" : std::string(c.arguments[0]);
    EXPECT_EQ(line.action, c.action) << first;
    EXPECT_EQ(line.printerPath, c.printerPath) << first;
    EXPECT_EQ(line.error, c.error) << first;
  }
}

TEST(CommandLine, CalcTakesEveryArgumentAfterIt) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::vector<std::string> calcArguments;
    std::string format;
    bool batch, help;
    std::string problem;
  };
  const Case cases[] = {
      {{"calc", "coil1", "Di=10", "N=1:3:1"}, {"coil1", "Di=10", "N=1:3:1"}, "", false, false, ""},
      {{"calc", "coil1", "--format", "json", "--batch"}, {"coil1"}, "json", true, false, ""},
      {{"calc", "--format=csv", "wire", "--format=json"}, {"wire"}, "json", false, false, ""},
      {{"calc", "wire", "--help"}, {"wire"}, "", false, true, ""},
      {{"calc", "wire", "--colour", "l=1"},
       {"wire", "l=1"},
       "",
       false,
       false,
       "--colour: unknown option"},
      {{"calc", "wire", "--printer=x"}, {"wire"}, "", false, false, "--printer=x: unknown option"},
      {{"calc", "wire", "--format"}, {}, "", false, false, "--format needs a value"},
      {{"calc", "wire", "--batch=yes"}, {}, "", false, false, "--batch takes no value"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments, "/dev/lp0");
    const std::string last(c.arguments.back());
    EXPECT_EQ(line.action, CommandLine::Action::RunCalc) << last;
    EXPECT_EQ(line.calc.arguments, c.calcArguments) << last;
    EXPECT_EQ(line.calc.format, c.format) << last;
    EXPECT_EQ(line.calc.batch, c.batch) << last;
    EXPECT_EQ(line.calc.help, c.help) << last;
    EXPECT_EQ(line.calc.problem, c.problem) << last;
  }
}

TEST(CommandLine, AccurateTurnsOnTheAccurateLineOfTheScreen) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    bool accurateLine;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::RunCalculator, false, ""},
      {{"--accurate"}, Action::RunCalculator, true, ""},
      {{"--printer", "/tmp/report.txt", "--accurate"}, Action::RunCalculator, true, ""},
      {{"--accurate=yes"}, Action::Refuse, false, "--accurate takes no value"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments, "/dev/lp0");
    EXPECT_EQ(line.action, c.action) << c.arguments.size();
    EXPECT_EQ(line.accurateLine, c.accurateLine) << c.arguments.size();
    EXPECT_EQ(line.error, c.error) << c.arguments.size();
  }
  EXPECT_NE(usageText("tolm", "/dev/lp0").find("\n  --accurate  "), std::string::npos);
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string usage = usageText("tolm", "/dev/lp0");
  EXPECT_EQ(usage.rfind("Usage: tolm [--printer=PATH] [--accurate] [-h|--help] [--version]\n", 0),
            0u);
  for (const char* option : {"--printer=PATH", "--help", "--version", "/dev/lp0", "calc", "design"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace tolm
