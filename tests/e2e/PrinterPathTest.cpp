#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/PipedCommand.h"
#include "tests/harness/TemporaryDirectory.h"

namespace tolm::e2e {
namespace {

using testing::TemporaryDirectory;

PipedResult tolm(const std::string& first, const std::string& second = "") {
  TemporaryDirectory directory;
  std::vector<std::string> argv = {TOLM_BINARY, first};
  if (!second.empty()) argv.push_back(second);
  return runPiped(argv, directory.path());
}

// A printer path that can never take a report ends the program at start-up, before the screen.
TEST(PrinterOption, APathThatCanNeverTakeAReportIsRefusedAtStartUp) {
  TemporaryDirectory directory;
  const std::string missing = (directory.path() / "missing" / "lp").string();
  PipedResult result = tolm("--printer=" + missing);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors, "tolm: --printer=" + missing + ": the directory " +
                               (directory.path() / "missing").string() + " does not exist\n");
  result = tolm("--printer", directory.path().string());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, "tolm: --printer=" + directory.path().string() + ": " +
                               directory.path().string() + " is a directory\n");
}

}  // namespace
}  // namespace tolm::e2e
