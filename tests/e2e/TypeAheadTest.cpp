#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/TerminalSession.h"
#include "tests/e2e/ValuesLine.h"
#include "tests/harness/AddressSanitizer.h"

namespace tolm::e2e {
namespace {

// A sanitizer keeps freed memory back for a while, so a flood's figure there is not the program's.
constexpr bool memoryIsMeasurable = !underAddressSanitizer;

// 20 MB pasted at the menu, where a letter does nothing: the program takes it all with no more
// memory than twice what it held idle, and F7 still saves afterwards. Under a sanitizer, where
// the memory is not measured, a tenth of it shows the rest.
TEST(TypeAhead, APasteOfTwentyMegabytesCostsNoMemoryAndF7StillSaves) {
  TemporaryDirectory directory;
  writeFile(directory.path() / "tolm1.dat", valuesLine({{1, "100"}}));
  TerminalSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitForText(6, 4, "   l =  100.00 mm"));
  const long idleKiB = session.peakResidentKiBSoFar();
  ASSERT_GT(idleKiB, 0);

  std::string paste;
  paste.resize(memoryIsMeasurable ? 20'000'000 : 2'000'000, 'x');
  session.paste(paste);
  // Read before the end: the figure at exit would count what the test process held before exec.
  const long pastedKiB = session.peakResidentKiBSoFar();
  session.send("<F7>");
  ASSERT_TRUE(session.waitForExit());
  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(readFile(directory.path() / "tolm1.dat"), valuesLine({{1, "100"}}));
  if (memoryIsMeasurable) {
    EXPECT_LE(pastedKiB, 2 * idleKiB) << "idle " << idleKiB << " KiB";
  }
}

// While a paste flows the screen keeps up: the panel its first key selects shows before the
// program has taken the rest.
TEST(TypeAhead, TheScreenKeepsUpWhileAPasteFlows) {
  TemporaryDirectory directory;
  TerminalSession session({.directory = directory.path()});
  ASSERT_EQ(selectionShown(session.screen()), "menu");
  session.pasteAhead("1" + std::string(1'000'000, 'x'));
  EXPECT_EQ(selectionShown(session.screen()), "panel 1");
  session.send("<F7>");
  ASSERT_TRUE(session.waitForExit());
}

}  // namespace
}  // namespace tolm::e2e
