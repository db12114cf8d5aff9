// Runs the whole calculator on a stream of keys, as the start-up and the error trap drive it, with
// a printer that may be missing or fail part-way.
//
// Input: the first byte sets the scene (bits 0-1: 0 or 1 a working printer, 2 none, 3 a printer
// failing at the byte numbered by the next two input bytes; bits 2-3 its failure; bit 4 a values
// file with every panel filled in; bit 5 a directory where the values file should be, so that
// loading and saving fail). The other bytes are the keys pressed one after the other:
// byte 0 and a scan code is a key without a character (0 and 0 a press of Shift alone), every
// other byte a character key.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/KeyDispatch.h"
#include "app/MainScreen.h"
#include "app/Services.h"
#include "app/ValuesFile.h"
#include "app/port/FileReplacement.h"
#include "console/KeyCode.h"
#include "console/TextConsole.h"
#include "report/ReportPrinter.h"
#include "structures/DesignValues.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"
#include "tests/fuzz/FuzzChecks.h"
#include "tests/harness/KeySequence.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeConsolePort.h"
#include "tests/support/FakePrinterPort.h"

namespace tolm::fuzz {
namespace {

using testing::FakeConsolePort;
using testing::KeysExhausted;

constexpr std::string_view filledValuesFile =
    "100,1,99.9,100,10,1,128.9,50,1,1.2,4,1710.8,50,1,1,12,10,2835.4,10,1,20,1600,20,20,10,5,.5,"
    "100,216500\r\n";

constexpr FailureKind printerFailures[] = {FailureKind::DeviceTimeout, FailureKind::OutOfPaper,
                                           FailureKind::DeviceFault, FailureKind::DeviceIoError};

struct Scene {
  bool printerPresent = true;
  std::optional<std::size_t> printerFailsAtByte;
  FailureKind printerFailure = FailureKind::OutOfPaper;
  bool filledValues = false;
  bool unwritableValues = false;
  std::vector<KeyCode> presses;  // an empty one is a modifier alone
};

Scene decode(const std::uint8_t* data, std::size_t size) {
  Scene scene;
  if (size == 0) return scene;
  const std::uint8_t setup = data[0];
  std::size_t at = 1;
  switch (setup & 3) {
    case 2:
      scene.printerPresent = false;
      break;
    case 3:
      scene.printerFailsAtByte =
          (at < size ? data[at] : 0) + 256u * (at + 1 < size ? data[at + 1] : 0);
      at += 2;
      break;
  }
  scene.printerFailure = printerFailures[(setup >> 2) & 3];
  scene.filledValues = (setup & 16) != 0;
  scene.unwritableValues = (setup & 32) != 0;
  while (at < size) {
    if (data[at] != 0) {
      scene.presses.push_back(characterKey(data[at++]));
    } else if (at + 1 < size) {
      const std::uint8_t code = data[at + 1];
      scene.presses.push_back(code == 0 ? KeyCode{} : extendedKey(code));
      at += 2;
    } else {
      ++at;
    }
  }
  return scene;
}

// Whenever the program waits for a key, its console state is in range.
class CheckingPort : public FakeConsolePort {
 public:
  std::vector<KeyCode> awaitKeyPress(const TextConsole& console) override {
    require(console.cursorRow() >= 1 && console.cursorRow() <= TextConsole::rows,
            "the cursor row lies in 1 to 30");
    require(console.cursorColumn() >= 1 && console.cursorColumn() <= TextConsole::columns + 1,
            "the cursor column lies in 1 to 81");
    require(console.areaTop() >= 1 && console.areaTop() <= console.areaBottom() &&
                console.areaBottom() <= TextConsole::rows,
            "the text area lies in rows 1 to 30, top not below bottom");
    require(console.textColour() >= 0 && console.textColour() <= 15,
            "the text colour is a palette index");
    return FakeConsolePort::awaitKeyPress(console);
  }
};

void checkRecord(DesignValues values) {
  for (const FieldDescription& field : designFields)
    require(std::isfinite(field.of(values)), "every field of the record is finite");
}

// The printer gets printable text in lines of at most 80 characters, each line ended by carriage
// return and line feed; only an injected failure may cut a line end in two. Checks what came since
// the last look.
class PaperCheck {
 public:
  explicit PaperCheck(bool failureInjected) : failureInjected_(failureInjected) {}

  void check(const std::string& printed) {
    for (; checked_ < printed.size(); ++checked_) {
      const std::size_t i = checked_;
      const auto byte = static_cast<unsigned char>(printed[i]);
      if (byte == '\r') {
        require(failureInjected_ || (i + 1 < printed.size() && printed[i + 1] == '\n'),
                "a carriage return is followed by a line feed");
        column_ = 0;
      } else if (byte == '\n') {
        require(i > 0 && printed[i - 1] == '\r', "a line feed follows a carriage return");
      } else {
        require(byte >= 32 && byte < 127, "the report is printable text");
        require(++column_ <= ReportPrinter::width, "a printed line holds at most 80 characters");
      }
    }
    require(failureInjected_ || printed.empty() || printed.ends_with("\r\n"),
            "a report ends with a line end");
  }

 private:
  bool failureInjected_;
  std::size_t checked_ = 0;
  int column_ = 0;
};

struct ScreenState {
  std::vector<Cell> cells;
  std::vector<PaletteLevels> palette;
  int cursorRow, cursorColumn, areaTop, areaBottom, textColour;
  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

ScreenState stateOf(const TextConsole& console) {
  ScreenState state{{},
                    {},
                    console.cursorRow(),
                    console.cursorColumn(),
                    console.areaTop(),
                    console.areaBottom(),
                    console.textColour()};
  for (int row = 1; row <= TextConsole::rows; ++row)
    for (int column = 1; column <= TextConsole::columns; ++column)
      state.cells.push_back(console.cell(row, column));
  for (int index = 0; index < 16; ++index) state.palette.push_back(console.palette(index));
  return state;
}

// A rebuild leaves the screen exactly as the first one of a run draws it for the same record.
void checkRebuilt(const TextConsole& console, const DesignValues& values) {
  FakeConsolePort freshPort;
  TextConsole fresh(freshPort);
  rebuildMainScreen(fresh, values);
  require(stateOf(console) == stateOf(fresh), "a rebuild draws the main screen from scratch");
  require(console.areaTop() == 1 && console.areaBottom() == 28 && console.textColour() == 7,
          "after a rebuild the text area is rows 1 to 28 and colour 7 is in force");
}

// Between two keys of the dispatch the text area and the colour are as a rebuild left them, and
// nothing has scrolled the rule or the status line away.
void checkBetweenKeys(const TextConsole& console, const std::vector<Cell>& bottomRows) {
  require(console.areaTop() == 1 && console.areaBottom() == 28 && console.textColour() == 7,
          "between keys the text area is rows 1 to 28 and colour 7 is in force");
  std::vector<Cell> cells;
  for (int row = 29; row <= 30; ++row)
    for (int column = 1; column <= TextConsole::columns; ++column)
      cells.push_back(console.cell(row, column));
  require(cells == bottomRows, "the rule and the status line stay on rows 29 and 30");
}

void run(const Scene& scene) {
  const std::filesystem::path path = scratchDirectory() / "tolm1.dat";
  std::filesystem::remove_all(path);
  if (scene.unwritableValues) {
    std::filesystem::create_directory(path);
  } else if (scene.filledValues) {
    std::ofstream(path, std::ios::binary) << filledValuesFile;
  }

  CheckingPort port;
  for (const KeyCode& key : scene.presses) {
    if (key.empty()) {
      port.pressModifierLater();
    } else {
      port.pressLater(describeKey(key));
    }
  }
  TextConsole console(port);
  testing::FakePrinterPort printerPort;
  printerPort.present = scene.printerPresent;
  printerPort.failAtByte = scene.printerFailsAtByte;
  printerPort.failure = scene.printerFailure;
  ReportPrinter printer(printerPort);
  testing::FakeClock clock;
  RenamingFileReplacer files;
  Services services{console, printer, clock, path, files};
  PaperCheck paper(scene.printerFailsAtByte.has_value());

  DesignValues values;
  std::vector<Cell> bottomRows;
  bool loaded = false;
  try {
    for (;;) {
      try {
        if (!loaded) {
          loaded = true;
          loadValues(values, path);
        }
        rebuildMainScreen(console, values);
        checkRebuilt(console, values);
        if (bottomRows.empty()) {
          for (int row = 29; row <= 30; ++row)
            for (int column = 1; column <= TextConsole::columns; ++column)
              bottomRows.push_back(console.cell(row, column));
        }
        DispatchLevel level = MenuLevel{};
        for (;;) {
          const KeyCode key = console.nextKey();
          level = dispatchKey(services, values, level, key);
          checkRecord(values);
          paper.check(printerPort.printed);
          checkBetweenKeys(console, bottomRows);
          const unsigned char last = lastCharacter(key);
          if (last == scan::F1 || last == chr::SectionSign) checkRebuilt(console, values);
        }
      } catch (const Failure&) {
        checkRecord(values);
        paper.check(printerPort.printed);
      }
    }
  } catch (const KeysExhausted&) {
  } catch (const ProgramEnd&) {
    // Ctrl+C at a prompt pauses before it ends and saves nothing; F7 saves the record as it is.
    if (port.pauses == 0) {
      require(!scene.unwritableValues, "a save that fails does not end the program");
      std::ifstream in(path, std::ios::binary);
      const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      require(saved == valuesFileText(values), "F7 saves the record as it stands");
    }
  }
  if (scene.unwritableValues)
    require(std::filesystem::is_directory(path) && std::filesystem::is_empty(path),
            "a failed save leaves what stands at the values file's place");
}

}  // namespace
}  // namespace tolm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolm::fuzz::run(tolm::fuzz::decode(data, size));
  return 0;
}
