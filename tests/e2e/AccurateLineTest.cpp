#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/TerminalSession.h"

namespace tolm::e2e {
namespace {

constexpr int lineRow = 26;

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

struct AccurateLineCase {
  const char* name;
  std::string keys;
  std::string line;
  std::string rowWithoutTheOption = "";
};

void PrintTo(const AccurateLineCase& c, std::ostream* os) {
  *os << c.name;
}

class AccurateLine : public ::testing::TestWithParam<AccurateLineCase> {};

// With --accurate the row below the panels gives the accurate figure after the calculation;
// without it the same keys leave the same screen with that row blank, or as a refused entry at
// the bottom prompt scrolled it.
TEST_P(AccurateLine, FollowsTheCalculationOnlyWithTheOption) {
  std::vector<std::string> withLine;
  {
    TemporaryDirectory directory;
    TerminalSession session({.directory = directory.path(), .arguments = {"--accurate"}});
    ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
    session.send(GetParam().keys);
    EXPECT_TRUE(session.waitForText(lineRow, 1, padded(GetParam().line))) << session.row(lineRow);
    withLine = session.screen();
  }
  std::vector<std::string> withoutLine = withLine;
  withoutLine[lineRow - 1] = padded(GetParam().rowWithoutTheOption);

  TemporaryDirectory directory;
  TerminalSession session({.directory = directory.path()});
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
  session.send(GetParam().keys);
  const bool same = session.waitFor([&](const auto& rows) { return rows == withoutLine; });
  const auto rows = session.screen();
  for (int r = 0; r < 30; ++r) EXPECT_EQ(rows[r], withoutLine[r]) << "row " << r + 1;
  EXPECT_TRUE(same);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccurateLine,
    ::testing::Values(
        AccurateLineCase{
            "Wire", "1l100<Enter>d1<Enter>",
            "Accurate L = 104.92 nH (low freq.), 99.929 nH (high); classic error -4.76 %"},
        AccurateLineCase{
            "Stub", "2l100<Enter>s10<Enter>d1<Enter>",
            "Accurate L = 136.31 nH (low freq.), 125.70 nH (high); classic error -5.41 %"},
        AccurateLineCase{
            "Loop", "3i50<Enter>d1<Enter>n4<Enter>",
            "Accurate L = 1.8760 uH (low freq.), 1.8433 uH (high); classic error -8.81 %"},
        AccurateLineCase{
            "Spiral", "4o50<Enter>s1<Enter>d1<Enter>n10<Enter>",
            "Accurate L = 2.7397 uH (low freq.), 2.6910 uH (high); classic error 3.49 %"},
        AccurateLineCase{
            "OneLayerCoil", "5i10<Enter>d1<Enter>n20<Enter>",
            "Accurate L = 1.7954 uH (low freq.), 1.7608 uH (high); classic error -10.49 %"},
        // The refusal's messages on rows 27 and 28 and the new prompt's line end scroll the
        // text area: "Redo from start" moves up to the line's row, which the line then takes.
        AccurateLineCase{
            "OneLayerCoilAfterARefusedEntry", "5i10<Enter>d1<Enter>nx<Enter>20<Enter>",
            "Accurate L = 1.7954 uH (low freq.), 1.7608 uH (high); classic error -10.49 %",
            "Redo from start"},
        AccurateLineCase{
            "MultilayerCoilWithANegativeClassicResult", "6i10<Enter>l2<Enter>d1<Enter>n50<Enter>",
            "Accurate L = 69.492 uH (low freq.), 69.217 uH (high); classic error -744.99 %"},
        // The guard value that stands in for a zero is no input of the accurate methods.
        AccurateLineCase{"WireDiameterZero", "1l100<Enter>",
                         "Accurate L: the wire diameter d must be greater than zero"},
        AccurateLineCase{"SpiralThatDoesNotFit", "4o20<Enter>s1<Enter>d1<Enter>n10<Enter>",
                         "Accurate L: the turns do not fit inside Do"}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed calculation rebuilds the main screen, and the line goes with the rest.
TEST(AccurateLine, IsClearedWhenTheScreenIsRebuilt) {
  TemporaryDirectory directory;
  TerminalSession session({.directory = directory.path(), .arguments = {"--accurate"}});
  ASSERT_TRUE(session.waitForText(30, 5, "< F1 > : info"));
  session.send("1l100<Enter>d1<Enter>");
  ASSERT_TRUE(session.waitForText(lineRow, 1, "Accurate L = 104.92 nH")) << session.row(lineRow);
  session.send("l0<Enter>");
  const auto rebuilt = withTexts(
      freshMainScreen(), {{7, 4, "   d =    1.00 mm    "}, {10, 4, "-> L =   99.9  nH    "}});
  EXPECT_TRUE(session.waitFor([&](const auto& rows) { return rows == rebuilt; }))
      << session.row(lineRow);
}

}  // namespace
}  // namespace tolm::e2e
