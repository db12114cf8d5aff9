#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/TerminalSession.h"

namespace tolm::e2e {
namespace {

// Every structure calculated, as a previous run saved it.
const std::string calculatedValues =
    "100,1,99.92929,100,10,1,128.9366,50,1,2,4,1710.787,50,1,1,12,10,2835.383,10,1,20,1606.942,"
    "20,20,10,5,.5,100,216465.1\r\n";

// The template with each run of # and . replaced by the next of the given field texts.
std::string filled(std::string_view pattern, std::vector<std::string> fields) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] != '#' && pattern[i] != '.') {
      text += pattern[i++];
      continue;
    }
    while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == '.')) ++i;
    text += fields.at(next++);
  }
  return text;
}

std::string section(const std::string& title, const std::vector<std::string>& lines) {
  std::string text = std::string(79, '-') + "\r\n\r\n" + title + "\r\n\r\n";
  for (const auto& line : lines) text += line + "\r\n";
  return text + "\r\n";
}

const std::string innerDiameter =
    "                   Inner diameter: Di =###.## mm     Wire:  d =###.## mm ";
const std::string coilLength =
    "                   Coil length:     l =###.## mm     Turns: N =###.#     ";

std::string expectedSections() {
  return section(
             filled("         Straight wire                                      L =#####.#  nH",
                    {"   99.9"}),
             {filled("                    Wire  length:    l =###.## mm      ", {"100.00"}),
              filled("                    Wire diameter:   d =###.## mm      ", {"  1.00"})}) +
         section(
             filled("         Shorted stub                                       L =#####.#  nH",
                    {"  128.9"}),
             {filled("                   Inner length:    l =###.## mm     Wire:  d =###.## mm ",
                     {"100.00", "  1.00"}),
              filled("                   Inner spacing:   s =###.## mm      ", {" 10.00"})}) +
         section(
             filled("         Loop:                                              L =#####.#  nH",
                    {" 1710.8"}),
             {filled(innerDiameter, {" 50.00", "  1.00"}),
              filled("                   Thickness:       t =###.## mm     Turns: N =###.#     ",
                     {"  2.00", "  4.0"})}) +
         section(
             filled("         Spiral:                                            L =#####.#  nH",
                    {" 2835.4"}),
             {filled(innerDiameter, {" 12.00", "  1.00"}),
              filled("                   Outer diameter: Do =###.## mm     Turns: N =###.#     ",
                     {" 50.00", " 10.0"}),
              filled("                    Wire spacing:    s =##.## mm    ", {" 1.00"})}) +
         section(
             filled("         One layer cylinder coil:                           L =#####.#  nH",
                    {" 1606.9"}),
             {filled(innerDiameter, {" 10.00", "  1.00"}),
              filled(coilLength, {" 20.00", " 20.0"})}) +
         section(
             filled("         Multilayer cylinder coil:                          L =#####.#  nH",
                    {"%216465.1"}),
             {filled(innerDiameter, {" 20.00", "  0.50"}), filled(coilLength, {" 10.00", "100.0"}),
              filled("                   Layers:          k =###.#       ", {"  5.0"})});
}

// Whether the text has the shape: each 9 a digit, every other character itself.
bool hasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

TEST(Report, HeadingAndEverySectionGoToThePrinterByteForByte) {
  TemporaryDirectory directory;
  writeFile(directory.path() / "tolm1.dat", calculatedValues);
  auto printer = directory.path() / "printer";
  TerminalSession session(
      {.directory = directory.path(), .arguments = {"--printer=" + printer.string()}});
  ASSERT_TRUE(session.waitForText(10, 4, "-> L =   99.9  nH"));

  session.send("1<F5><F6> 2<F6> 3<F6> 4<F6> 5<F6> 6<F6>");
  const std::size_t headingSize = 31 + 48 + 0 + 48 + 0 + 5 * 2;
  const std::size_t expectedSize = headingSize + expectedSections().size();
  // The screen stays as it was, with the last panel selected.
  EXPECT_TRUE(session.waitFor([](const auto& rows) { return selectionShown(rows) == "panel 6"; }));
  session.send("A");
  ASSERT_TRUE(session.waitForExit());

  auto report = readFile(printer);
  ASSERT_EQ(report.size(), expectedSize);
  auto lines = linesOf(report);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "         Wire inductor design 1");
  EXPECT_EQ(lines[1], "         " + std::string(39, '-'));
  EXPECT_EQ(lines[2], "");
  EXPECT_TRUE(hasShape(lines[3], "         Date: 9999-99-99         Time: 99:99:99")) << lines[3];
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(report.substr(headingSize), expectedSections());
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(line.find_first_of("\r\n\f"), std::string::npos) << line;
  }
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

TEST(Report, AMissingPrinterBringsBackTheMenuLevelEveryTimeAndPrintsNothing) {
  TemporaryDirectory directory;
  // A device that is not there; a path whose directory is missing is refused at start-up.
  const std::filesystem::path missing = "/dev/tolm-no-such-printer";
  TerminalSession session(
      {.directory = directory.path(), .arguments = {"--printer=" + missing.string()}});
  ASSERT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
  auto selected = [&](const std::string& shown) {
    return session.waitFor([&](const auto& rows) { return selectionShown(rows) == shown; });
  };

  session.send("1");
  ASSERT_TRUE(selected("panel 1"));
  session.send("<F5>");
  EXPECT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
  session.send("2");
  ASSERT_TRUE(selected("panel 2"));
  session.send("<F6>");
  EXPECT_TRUE(session.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
  EXPECT_FALSE(session.exited());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace tolm::e2e
