#include "report/port/DevicePrinterPort.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "structures/Failure.h"
#include "tests/harness/TemporaryDirectory.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<FailureKind> failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.kind();
  }
  return std::nullopt;
}

void writeAll(DevicePrinterPort& port, const std::string& bytes) {
  for (char c : bytes) port.writeByte(static_cast<std::uint8_t>(c));
}

// Reads what is waiting on a descriptor, waiting a little for it to come.
std::string readWaiting(int fd) {
  std::string text;
  pollfd ready{fd, POLLIN, 0};
  while (::poll(&ready, 1, 200) > 0) {
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

class DevicePrinterPortTest : public ::testing::Test {
 protected:
  std::string pathOf(const char* name) const { return (directory_.path() / name).string(); }

  testing::TemporaryDirectory directory_;
};

TEST_F(DevicePrinterPortTest, AppendsToAFileAndCreatesAMissingOne) {
  const std::string existing = pathOf("report.txt");
  std::ofstream(existing, std::ios::binary) << "earlier report\r\n";
  {
    DevicePrinterPort port(existing);
    EXPECT_FALSE(port.isOpen());
    port.open();
    EXPECT_TRUE(port.isOpen());
    writeAll(port, "ab\r\n");
  }
  std::stringstream text;
  text << std::ifstream(existing, std::ios::binary).rdbuf();
  EXPECT_EQ(text.str(), "earlier report\r\nab\r\n");

  const std::string created = pathOf("new.txt");
  const mode_t mask = ::umask(022);
  {
    DevicePrinterPort port(created);
    port.open();
    writeAll(port, "x");
  }
  ::umask(mask);
  EXPECT_EQ(fs::file_size(created), 1u);
  EXPECT_EQ(fs::status(created).permissions(), fs::perms(0644));
}

// Known at start-up: a directory, or a missing or non-directory parent. A path that exists or may
// be created is left to the first character.
TEST_F(DevicePrinterPortTest, NamesAPathThatCanNeverTakeAReport) {
  std::ofstream(pathOf("file"), std::ios::binary) << "x";
  ASSERT_EQ(::mkfifo(pathOf("pipe").c_str(), 0600), 0);
  EXPECT_EQ(DevicePrinterPort::unusablePath(pathOf("missing/printer")),
            "the directory " + pathOf("missing") + " does not exist");
  EXPECT_EQ(DevicePrinterPort::unusablePath(directory_.path().string()),
            directory_.path().string() + " is a directory");
  EXPECT_EQ(DevicePrinterPort::unusablePath(pathOf("file") + "/printer"),
            pathOf("file") + " is not a directory");
  for (const std::string& usable :
       {pathOf("file"), pathOf("pipe"), pathOf("new.txt"), std::string("report.txt"),
        std::string("/dev/lp0"), std::string("/dev/null")})
    EXPECT_EQ(DevicePrinterPort::unusablePath(usable), std::nullopt) << usable;
}

TEST_F(DevicePrinterPortTest, WhatIsNoPrinterLeavesThePortClosedAndCanBeTriedAgain) {
  ASSERT_EQ(::mkfifo(pathOf("unread").c_str(), 0600), 0);
  const std::string cases[] = {
      pathOf("missing-folder/printer"),  // nowhere to create it
      "/dev/tolm-no-such-printer",       // a device that is not there is not made a file
      directory_.path().string(),        // a directory
      pathOf("unread"),                  // a named pipe nobody reads
  };
  for (const auto& path : cases) {
    SCOPED_TRACE(path);
    DevicePrinterPort port(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_EQ(failureOf([&] { port.open(); }), FailureKind::DeviceUnavailable);
      EXPECT_FALSE(port.isOpen());
    }
  }
  EXPECT_FALSE(fs::exists("/dev/tolm-no-such-printer"));
}

TEST_F(DevicePrinterPortTest, SendsToTheReaderOfANamedPipe) {
  const std::string fifo = pathOf("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  DevicePrinterPort port(fifo);
  port.open();
  writeAll(port, "Wire\r\n");
  EXPECT_EQ(readWaiting(reader), "Wire\r\n");
  ::close(reader);
}

TEST_F(DevicePrinterPortTest, APrinterThatTakesNothingTimesOut) {
  const std::string fifo = pathOf("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int capacity = ::fcntl(reader, F_SETPIPE_SZ, 4096);
  ASSERT_GT(capacity, 0);

  DevicePrinterPort port(fifo, 100ms);
  port.open();
  int taken = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto kind = failureOf([&] {
    for (; taken <= capacity; ++taken) port.writeByte('x');
  });
  EXPECT_EQ(kind, FailureKind::DeviceTimeout);
  EXPECT_EQ(taken, capacity);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  ::close(reader);
}

TEST_F(DevicePrinterPortTest, AReaderThatGoesAwayFailsTheWriteInsteadOfEndingTheProgram) {
  const std::string fifo = pathOf("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DevicePrinterPort port(fifo);
  port.open();
  port.writeByte('a');
  ::close(reader);

  EXPECT_EQ(failureOf([&] { port.writeByte('b'); }), FailureKind::DeviceUnavailable);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST_F(DevicePrinterPortTest, PutsATerminalIntoRawModeSoEveryByteArrivesUnchanged) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminal = ::ptsname(master);

  DevicePrinterPort port(terminal);
  port.open();
  writeAll(port, "a\nb\t\r");
  // A terminal in its usual mode would send the line feed as carriage return and line feed.
  EXPECT_EQ(readWaiting(master), "a\nb\t\r");

  const int other = ::open(terminal.c_str(), O_RDONLY | O_NOCTTY);
  ASSERT_GE(other, 0);
  termios mode{};
  ASSERT_EQ(::tcgetattr(other, &mode), 0);
  EXPECT_EQ(mode.c_oflag & OPOST, 0u);
  EXPECT_EQ(mode.c_lflag & (ICANON | ECHO), 0u);
  ::close(other);
  ::close(master);
}

}  // namespace
}  // namespace tolm
