#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/ValuesFile.h"
#include "app/port/FileReplacement.h"
#include "structures/DesignValues.h"
#include "structures/Failure.h"
#include "tests/app/CalculatorHarness.h"

namespace tolm::testing {
namespace {

// Saves go through the system's file replacement; it keeps no state between saves.
RenamingFileReplacer files;

namespace fs = std::filesystem;

DesignValues recordWith(float first, float last) {
  DesignValues values;
  values.wire.l = first;
  values.wire.d = 0.5f;
  values.loop.N = 3;
  values.coil2.L = last;
  return values;
}

std::vector<std::string> entriesOf(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  return names;
}

// The real calls, except that the call numbered failAt (counted over every step) fails with
// errno set, and each write takes at most a few bytes, so a save makes many write calls. A
// failing close still closes, as the system's does.
class FailingCalls : public FileSystemCalls {
 public:
  std::optional<int> failAt;
  int failError = EIO;
  std::size_t bytesPerWrite = 4;
  int calls = 0;
  int interruptions = 0;  // writes to answer with EINTR before they go through

  int makeTemporary(char* nameTemplate) override {
    return fails() ? -1 : FileSystemCalls::makeTemporary(nameTemplate);
  }
  int changeMode(int fd, mode_t mode) override {
    return fails() ? -1 : FileSystemCalls::changeMode(fd, mode);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (fails()) return -1;
    if (interruptions > 0) {
      --interruptions;
      errno = EINTR;
      return -1;
    }
    return FileSystemCalls::write(fd, data, std::min(size, bytesPerWrite));
  }
  int sync(int fd) override { return fails() ? -1 : FileSystemCalls::sync(fd); }
  int close(int fd) override {
    if (fails()) {
      FileSystemCalls::close(fd);
      errno = failError;
      return -1;
    }
    return FileSystemCalls::close(fd);
  }
  int rename(const char* from, const char* to) override {
    return fails() ? -1 : FileSystemCalls::rename(from, to);
  }

 private:
  bool fails() {
    if (failAt && calls++ == *failAt) {
      errno = failError;
      return true;
    }
    return false;
  }
};

TEST(SaveFaults, ShortAndInterruptedWritesStillWriteTheWholeContent) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  const std::string content = valuesFileText(recordWith(100, 1.5e8f));
  for (const std::size_t bytesPerWrite : {std::size_t{1}, std::size_t{7}, content.size()}) {
    FailingCalls calls;
    calls.bytesPerWrite = bytesPerWrite;
    calls.interruptions = 3;
    replaceFileContent(path, content, calls);
    EXPECT_EQ(readFile(path), content) << bytesPerWrite << " bytes a write";
  }
  EXPECT_EQ(entriesOf(directory.path()), std::vector<std::string>{"tolm1.dat"});
}

// Every call of the save fails in turn: the temporary file is made, given its mode, written (in
// many short writes), synced, closed and renamed. Whichever fails, the old file keeps every byte,
// the temporary file is gone, and a save tried afterwards works.
TEST(SaveFaults, SaveFailingAtAnyStepKeepsTheOldFile) {
  const std::string oldContent = valuesFileText(recordWith(1, 2));
  const std::string newContent = valuesFileText(recordWith(100, 1.5e8f));

  FailingCalls counting;
  counting.failAt = -1;
  {
    TemporaryDirectory directory;
    replaceFileContent(directory.path() / "tolm1.dat", newContent, counting);
  }
  const int steps = counting.calls;
  ASSERT_GT(steps, static_cast<int>(newContent.size() / counting.bytesPerWrite));

  for (const bool fileExisted : {true, false}) {
    for (int step = 0; step < steps; ++step) {
      SCOPED_TRACE("call " + std::to_string(step) + (fileExisted ? ", old file" : ", no file"));
      TemporaryDirectory directory;
      const fs::path path = directory.path() / "tolm1.dat";
      if (fileExisted) writeFile(path, oldContent);

      FailingCalls calls;
      calls.failAt = step;
      EXPECT_THROW(replaceFileContent(path, newContent, calls), Failure);

      if (fileExisted) {
        EXPECT_EQ(readFile(path), oldContent);
        EXPECT_EQ(entriesOf(directory.path()), std::vector<std::string>{"tolm1.dat"});
      } else {
        EXPECT_EQ(entriesOf(directory.path()), std::vector<std::string>{});
      }
      FileSystemCalls system;
      replaceFileContent(path, newContent, system);
      EXPECT_EQ(readFile(path), newContent);
    }
  }
}

// A child saves two records in turn, as fast as it can, and is killed at random moments. The
// values file is always one of the two whole contents. What a kill can leave besides is the
// hidden temporary file of the save it interrupted, holding the start of one of the contents.
TEST(SaveFaults, KillingASaveNeverLeavesAPartialValuesFile) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  const DesignValues records[] = {recordWith(100, 1.5e8f), recordWith(-0.25f, 33.33333f)};
  const std::string contents[] = {valuesFileText(records[0]), valuesFileText(records[1])};
  ASSERT_NE(contents[0].size(), contents[1].size());
  writeFile(path, contents[0]);

  const auto isWholeContent = [&](const std::string& text) {
    return text == contents[0] || text == contents[1];
  };
  const auto isStartOfAContent = [&](const std::string& text) {
    return contents[0].starts_with(text) || contents[1].starts_with(text);
  };

  std::mt19937 random(20240501);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  int leftovers = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned save = 0;; ++save) {
        try {
          saveValuesAndExit(records[save % 2], path, files);
        } catch (const ProgramEnd&) {
        } catch (...) {
          ::_exit(1);
        }
      }
    }
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;

    ASSERT_TRUE(isWholeContent(readFile(path))) << "after kill " << kill << ": " << readFile(path);
    for (const std::string& name : entriesOf(directory.path())) {
      if (name == "tolm1.dat") continue;
      ASSERT_TRUE(name.starts_with(".tolm1.dat.")) << name;
      ASSERT_TRUE(isStartOfAContent(readFile(directory.path() / name))) << name;
      fs::remove(directory.path() / name);
      ++leftovers;
    }
  }
  RecordProperty("leftTemporaryFiles", leftovers);
}

// A child saving in a loop is killed until it has left a temporary file; the next save removes it.
TEST(SaveFaults, ASaveAfterAKilledSaveLeavesNoTemporaryFile) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  bool leftOver = false;
  for (int kill = 0; kill < 500 && !leftOver; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        try {
          saveValuesAndExit(recordWith(1, 2), path, files);
        } catch (...) {
        }
      }
    }
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    leftOver = entriesOf(directory.path()).size() > 1;
  }
  ASSERT_TRUE(leftOver) << "no kill left a temporary file";

  EXPECT_THROW(saveValuesAndExit(recordWith(3, 4), path, files), ProgramEnd);
  EXPECT_EQ(entriesOf(directory.path()), std::vector<std::string>{"tolm1.dat"});
}

// Only a temporary file of a killed save is removed: not a running save's (locked), nor a file
// that merely looks like one.
TEST(SaveFaults, OnlyTheTemporaryFilesOfKilledSavesAreRemoved) {
  TemporaryDirectory directory;
  const fs::path& dir = directory.path();
  const std::vector<std::string> kept = {
      ".tolm1.dat.a1B2c3",             // no mark
      ".tolm1.dat.tolm-save-a1B2c",    // too short
      ".tolm1.dat.tolm-save-a1B2c3d",  // too long
      ".tolm1.dat.tolm-save-a1-2c3",   // not a character mkstemp uses
      ".other.dat.tolm-save-a1B2c3",   // another file's
      "tolm1.dat.tolm-save-a1B2c3",    // not hidden
      ".tolm1.dat.tolm-save-locked",   // a save running now
      ".tolm1.dat.tolm-save-folder",   // a directory
      ".tolm1.dat.tolm-save-linked",   // a link
      "target",
  };
  for (const std::string& name : kept) writeFile(dir / name, "x");
  fs::remove(dir / ".tolm1.dat.tolm-save-folder");
  fs::create_directory(dir / ".tolm1.dat.tolm-save-folder");
  fs::remove(dir / ".tolm1.dat.tolm-save-linked");
  fs::create_symlink("target", dir / ".tolm1.dat.tolm-save-linked");
  const int running = ::open((dir / ".tolm1.dat.tolm-save-locked").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  writeFile(dir / ".tolm1.dat.tolm-save-a1B2c3", "100,");

  EXPECT_THROW(saveValuesAndExit(recordWith(3, 4), dir / "tolm1.dat", files), ProgramEnd);
  ::close(running);
  std::vector<std::string> expected = kept;
  expected.push_back("tolm1.dat");
  std::vector<std::string> entries = entriesOf(dir);
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace tolm::testing
