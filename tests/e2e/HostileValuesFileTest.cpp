#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/TerminalSession.h"

namespace tolm::e2e {
namespace {

namespace fs = std::filesystem;

struct HostileFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

void PrintTo(const HostileFile& c, std::ostream* os) {
  *os << c.name;
}

class HostileValuesFile : public ::testing::TestWithParam<HostileFile> {};

// Something other than a values file at its name neither blocks the start nor keeps the program
// from ending: the screen comes up with every value zero and waits for keys without a busy loop,
// and an ending signal is answered at once.
TEST_P(HostileValuesFile, StartsWithZerosAndEndsOnSignal) {
  TemporaryDirectory directory;
  GetParam().make(directory.path() / "tolm1.dat");
  // Construction throws when the program does not come to wait for a key.
  TerminalSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); },
                              std::chrono::seconds(10)))
      << "the main screen did not come up with every value zero";
  // Blocked waiting for a key, not spinning or stuck in a read.
  EXPECT_EQ(session.wait(), testing::PseudoTerminal::Wait::ForInput);
  // The start read no more than a values file can hold.
  EXPECT_LT(session.bytesRead(), std::uint64_t{1} << 20);

  ASSERT_EQ(kill(session.processId(), SIGTERM), 0);
  ASSERT_TRUE(session.waitForExit(std::chrono::seconds(10))) << "SIGTERM did not end the program";
  EXPECT_EQ(session.exitStatus(), 0);
  const termios modes = session.modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileValuesFile,
    ::testing::Values(
        HostileFile{"NamedPipe",
                    [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        HostileFile{"LinkToDevZero",
                    [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        // As a crash can leave: a gibibyte of zero bytes (sparse, so it costs no disk).
        HostileFile{"GibibyteOfZeroBytes",
                    [](const fs::path& path) {
                      std::ofstream{path};
                      fs::resize_file(path, std::uintmax_t{1} << 30);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// F7 removes what a save killed part-way left beside the values file, and nothing else.
TEST(ValuesFileSave, RemovesTheTemporaryFileOfAKilledSave) {
  TemporaryDirectory directory;
  writeFile(directory.path() / ".tolm1.dat.tolm-save-Q7x2Lk", "100,.5,0,");
  writeFile(directory.path() / ".tolm1.dat.keep", "mine");
  TerminalSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitForText(30, 5, "< F1 > : info"));
  session.send("<F7>");
  ASSERT_TRUE(session.waitForExit());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".tolm1.dat.keep", "tolm1.dat"}));
}

}  // namespace
}  // namespace tolm::e2e
