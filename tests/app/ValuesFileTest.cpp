#include "app/ValuesFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/port/FileReplacement.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"
#include "tests/app/CalculatorHarness.h"

namespace tolm::testing {
namespace {

// Saves go through the system's file replacement; it keeps no state between saves.
RenamingFileReplacer files;

namespace fs = std::filesystem;

constexpr int designValueCount = static_cast<int>(designFields.size());

std::array<float, designValueCount> fieldsOf(const DesignValues& values) {
  std::array<float, designValueCount> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = designFields[i].of(values);
  return fields;
}

// The record of the worked example, and its file.
DesignValues exampleRecord() {
  DesignValues v;
  v.wire.l = 100;
  v.wire.d = 0.5f;
  v.stub.s = 12.5f;
  v.loop.N = 3;
  v.spiral.s = 0.1f;
  v.spiral.Di = 0.00001f;
  v.coil1.l = -1.25f;
  v.coil2.Di = 100.0f / 3.0f;
  v.coil2.L = 1.5E+08f;
  return v;
}
const std::string exampleLine =
    "100,.5,0,0,12.5,0,0,0,0,0,3,0,0,.1,0,.00001,0,0,0,0,0,0,-1.25,33.33333,0,0,0,0,1.5E+08";

// Fields 1 to 29 holding 1 to 29.
std::string countingFile(const std::string& separator, int count = designValueCount) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? separator : "") + std::to_string(i);
  return text + "\r\n";
}
std::array<float, designValueCount> countingFields(int count = designValueCount) {
  std::array<float, designValueCount> fields{};
  for (int i = 0; i < count; ++i) fields[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
  return fields;
}

TEST(ValuesFile, LoadReadsNumbersInAnySeparationAndStopsAtTheFirstFailure) {
  auto withField = [](std::array<float, designValueCount> fields, std::size_t position,
                      float value) {
    fields[position - 1] = value;
    return fields;
  };
  std::string letters = countingFile(",");
  letters.replace(letters.find(",2,"), 3, ",abc,");
  std::string trailing = countingFile(",");
  trailing.replace(trailing.find(",3,"), 3, ",12abc,");
  std::string tooLarge = countingFile(",");
  tooLarge.replace(tooLarge.find(",5,"), 3, ",1E39,");

  // 33.33333 reads back as the nearest single-precision value, not as the 100/3 that was saved.
  auto exampleAsRead = fieldsOf(exampleRecord());
  exampleAsRead[23] = 33.333328f;
  // A load reads no further than the limit, as though the file ended there.
  const std::string beyondLimit =
      countingFile(",", 3) + std::string(valuesFileReadLimit, ' ') + countingFile(",");
  const std::string zeroBytesAfter = countingFile(",") + std::string(4 * valuesFileReadLimit, '\0');

  struct Case {
    const char* name;
    std::string content;
    std::array<float, designValueCount> loaded;
    std::optional<FailureKind> failure;
  };
  const std::vector<Case> cases = {
      {"one line with commas", countingFile(","), countingFields(), std::nullopt},
      {"one number per line", countingFile("\r\n"), countingFields(), std::nullopt},
      {"separated by spaces", countingFile("  "), countingFields(), std::nullopt},
      {"30 numbers", countingFile(",", 30), countingFields(), std::nullopt},
      {"letters give 0", letters, withField(countingFields(), 2, 0), std::nullopt},
      {"text after a number is ignored", trailing, withField(countingFields(), 3, 12),
       std::nullopt},
      {"too large for single precision", tooLarge, countingFields(4), FailureKind::Overflow},
      {"fewer than 29", countingFile(",", 3), countingFields(3), FailureKind::InputPastEndOfFile},
      {"empty", "", countingFields(0), FailureKind::InputPastEndOfFile},
      {"the worked example", exampleLine + "\r\n", exampleAsRead, std::nullopt},
      {"numbers beyond the read limit", beyondLimit, countingFields(3),
       FailureKind::InputPastEndOfFile},
      {"zero bytes after the 29 numbers", zeroBytesAfter, countingFields(), std::nullopt},
  };
  for (const Case& c : cases) {
    TemporaryDirectory directory;
    const fs::path path = directory.path() / "tolm1.dat";
    writeFile(path, c.content);
    DesignValues values;
    std::optional<FailureKind> failure;
    try {
      loadValues(values, path);
    } catch (const Failure& f) {
      failure = f.kind();
    }
    EXPECT_EQ(failure, c.failure) << c.name;
    EXPECT_EQ(fieldsOf(values), c.loaded) << c.name;
  }
}

TEST(ValuesFile, MissingFileFailsAndLeavesTheRecordAsItWas) {
  TemporaryDirectory directory;
  DesignValues values;
  EXPECT_THROW(loadValues(values, directory.path() / "tolm1.dat"), Failure);
  EXPECT_EQ(fieldsOf(values), fieldsOf(DesignValues{}));
}

// A pipe would block the start waiting for a writer, a device could be read for ever.
TEST(ValuesFile, OnlyARegularFileIsRead) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  const std::vector<std::pair<const char*, std::function<void()>>> makers = {
      {"named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); }},
      {"directory", [&] { fs::create_directory(path); }},
  };
  for (const auto& [name, make] : makers) {
    fs::remove_all(path);
    make();
    DesignValues values;
    values.wire.l = 5;
    try {
      loadValues(values, path);
      ADD_FAILURE() << name << " was read";
    } catch (const Failure& f) {
      EXPECT_EQ(f.kind(), FailureKind::PathFileAccessError) << name;
    }
    EXPECT_EQ(values.wire.l, 5) << name;
  }
}

TEST(ValuesFile, SaveWritesTheFieldsAsFreeNumberTextAndEndsTheProgram) {
  struct Case {
    DesignValues values;
    std::string line;
  };
  const Case cases[] = {
      {exampleRecord(), exampleLine},
      {DesignValues{}, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
  };
  for (const Case& c : cases) {
    TemporaryDirectory directory;
    const fs::path path = directory.path() / "tolm1.dat";
    writeFile(path, std::string(200, 'x'));  // a longer old file is replaced whole
    EXPECT_THROW(saveValuesAndExit(c.values, path, files), ProgramEnd);
    EXPECT_EQ(readFile(path), c.line + "\r\n");
  }
  EXPECT_EQ(exampleLine.size(), 86u);
}

TEST(ValuesFile, SavedValuesComeBackToSevenDigits) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  DesignValues saved = exampleRecord();
  saved.coil1.L = 2500;
  saved.loop.d = -0.5f;
  saved.stub.d = 0.25f;
  EXPECT_THROW(saveValuesAndExit(saved, path, files), ProgramEnd);
  EXPECT_NE(readFile(path).find(",-.5,"), std::string::npos);
  EXPECT_NE(readFile(path).find(",2500,"), std::string::npos);

  DesignValues loaded;
  loadValues(loaded, path);
  DesignValues expected = saved;
  expected.coil2.Di = 33.333328f;  // the nearest single-precision value to 33.33333
  EXPECT_EQ(fieldsOf(loaded), fieldsOf(expected));
}

std::vector<std::string> directoryEntries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(ValuesFile, FailedSaveLeavesNoFileBehind) {
  TemporaryDirectory directory;
  writeFile(directory.path() / "plain", "a file, not a directory");
  const fs::path paths[] = {
      directory.path() / "missing" / "tolm1.dat",
      directory.path() / "plain" / "tolm1.dat",
  };
  for (const fs::path& path : paths) {
    EXPECT_THROW(saveValuesAndExit(exampleRecord(), path, files), Failure) << path;
  }
  EXPECT_EQ(directoryEntries(directory.path()), std::vector<std::string>{"plain"});
  EXPECT_EQ(readFile(directory.path() / "plain"), "a file, not a directory");
}

TEST(ValuesFile, FailedRenameKeepsWhatStandsAtThePath) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  fs::create_directory(path);
  writeFile(path / "inside", "kept");
  EXPECT_THROW(saveValuesAndExit(exampleRecord(), path, files), Failure);
  EXPECT_EQ(directoryEntries(directory.path()), std::vector<std::string>{"tolm1.dat"});
  EXPECT_EQ(readFile(path / "inside"), "kept");
}

// A write that the system refuses part-way, as on a full disk: the old file keeps every byte.
TEST(ValuesFile, SaveFailingPartWayKeepsTheOldFile) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  const std::string old = countingFile(",");
  writeFile(path, old);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::optional<FailureKind> failure;
  try {
    saveValuesAndExit(exampleRecord(), path, files);
  } catch (const Failure& f) {
    failure = f.kind();
  } catch (const ProgramEnd&) {
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(failure, FailureKind::DiskFull);
  EXPECT_EQ(readFile(path), old);
  EXPECT_EQ(directoryEntries(directory.path()), std::vector<std::string>{"tolm1.dat"});
}

TEST(ValuesFile, SaveKeepsThePermissionsOfTheFileItReplaces) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  writeFile(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_THROW(saveValuesAndExit(DesignValues{}, path, files), ProgramEnd);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save replaces a regular file or makes a new one; it never puts a file in place of a pipe, a
// device or a directory, at the path or at the end of a link.
TEST(ValuesFile, SaveReplacesNothingButARegularFile) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  const fs::path pipe = directory.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::vector<std::pair<const char*, std::function<void()>>> makers = {
      {"named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"link to a named pipe", [&] { fs::create_symlink(pipe, path); }},
      {"directory", [&] { fs::create_directory(path); }},
  };
  for (const auto& [name, make] : makers) {
    fs::remove_all(path);
    make();
    try {
      saveValuesAndExit(DesignValues{}, path, files);
      ADD_FAILURE() << name << " was replaced";
    } catch (const Failure& f) {
      EXPECT_EQ(f.kind(), FailureKind::PathFileAccessError) << name;
    }
    EXPECT_FALSE(fs::is_regular_file(path)) << name;
    EXPECT_TRUE(fs::is_fifo(pipe)) << name;
  }
}

TEST(ValuesFile, SaveWritesThroughASymbolicLink) {
  TemporaryDirectory directory;
  fs::create_directory(directory.path() / "kept");
  const fs::path target = directory.path() / "kept" / "values";
  writeFile(target, "old");
  const fs::path path = directory.path() / "tolm1.dat";
  fs::create_symlink(target, path);
  EXPECT_THROW(saveValuesAndExit(DesignValues{}, path, files), ProgramEnd);
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(readFile(target), valuesFileText(DesignValues{}));
}

TEST(ValuesFile, NewFileGetsTheUsualPermissions) {
  TemporaryDirectory directory;
  const fs::path path = directory.path() / "tolm1.dat";
  const mode_t oldMask = ::umask(022);
  EXPECT_THROW(saveValuesAndExit(DesignValues{}, path, files), ProgramEnd);
  ::umask(oldMask);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace tolm::testing
