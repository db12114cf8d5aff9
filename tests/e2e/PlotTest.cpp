#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/PipedCommand.h"
#include "tests/harness/AddressSanitizer.h"
#include "tests/harness/FileContent.h"
#include "tests/harness/TemporaryDirectory.h"
#include "tests/support/picture/PictureReading.h"

namespace tolm::e2e {
namespace {

using testing::readFile;
using testing::TemporaryDirectory;

// A sweep over the turns of a one-layer coil, by both methods.
const std::vector<std::string> turnsSweep{"calc", "coil1",    "Di=10",
                                          "d=1",  "N=1:60:1", "--format=csv"};

PipedResult tolm(const std::vector<std::string>& arguments, const TemporaryDirectory& directory) {
  std::vector<std::string> argv{TOLM_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runPiped(argv, directory.path());
}

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::optional<double> numberIn(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

// The numbers of one CSV column, by its header.
std::vector<double> csvColumn(const std::string& csv, const std::string& header) {
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> headers;
  std::istringstream names(line);
  for (std::string name; std::getline(names, name, ',');) headers.push_back(name);
  const auto at = std::find(headers.begin(), headers.end(), header) - headers.begin();
  std::vector<double> values;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::string cell;
    for (long i = 0; i <= at; ++i) std::getline(cells, cell, ',');
    if (const std::optional<double> value = numberIn(cell)) values.push_back(*value);
  }
  return values;
}

bool hasText(const SvgPicture& picture, const std::string& text) {
  return std::any_of(picture.texts.begin(), picture.texts.end(),
                     [&](const SvgText& found) { return found.text == text; });
}

struct FormatCase {
  std::string file;
  std::string kind;  // svg, png or pdf
  std::vector<std::string> options;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.file;
}

class PlotOfASweep : public ::testing::TestWithParam<FormatCase> {};

// The picture is written beside the designs, which are the same as without it.
TEST_P(PlotOfASweep, IsAValidFileOfItsKindAndLeavesStandardOutputAsItWas) {
  TemporaryDirectory directory;
  const PipedResult plain = tolm(turnsSweep, directory);
  const PipedResult plotted =
      tolm(with(with(turnsSweep, {"--plot=" + GetParam().file}), GetParam().options), directory);
  EXPECT_EQ(plotted.status, 0) << plotted.errors;
  EXPECT_EQ(plotted.errors, "");
  EXPECT_EQ(plotted.output, plain.output);
  const std::string picture = readFile(directory.path() / GetParam().file);
  if (GetParam().kind == "svg") {
    const SvgPicture svg = readSvg(picture);
    EXPECT_EQ(svg.rootName, "svg");
    EXPECT_TRUE(hasText(svg, "L / µH"));
  } else if (GetParam().kind == "png") {
    const RgbPicture png = readPng(picture);
    EXPECT_EQ(png.width, GetParam().options.empty() ? 800u : 1200u);
    // Both curves cross the middle of the plot area, away from the margins.
    std::size_t coloured = 0;
    for (unsigned y = png.height / 8; y < png.height * 7 / 8; ++y)
      for (unsigned x = png.width / 4; x < png.width * 3 / 4; ++x) {
        const std::uint32_t rgb = png.at(x, y);
        coloured += (rgb >> 16) != (rgb & 0xFF);  // not white, grey or black
      }
    EXPECT_GT(coloured, 200u);
  } else {
    EXPECT_EQ(picture.substr(0, 5), "%PDF-");
    EXPECT_NE(picture.find("%%EOF"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, PlotOfASweep,
                         ::testing::Values(FormatCase{"turns.svg", "svg", {}},
                                           FormatCase{"turns.png", "png", {}},
                                           FormatCase{"turns.pdf", "pdf", {}},
                                           FormatCase{"large.PNG", "png", {"--size=1200x750"}}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(PlotOfASweepOverTheTurns, LeavesEveryFormatOfTheDesignsAsItWas) {
  TemporaryDirectory directory;
  for (const char* format : {"--format=text", "--format=json", "--method=classic"}) {
    const std::vector<std::string> sweep{"calc", "loop", "Di=50", "d=1", "N=1:30:0.5", format};
    const PipedResult plain = tolm(sweep, directory);
    const PipedResult plotted = tolm(with(sweep, {"--plot=loop.svg", "--log-y"}), directory);
    EXPECT_EQ(plotted.status, plain.status) << format;
    EXPECT_EQ(plotted.output, plain.output) << format;
    EXPECT_EQ(plotted.errors, plain.errors) << format;
    EXPECT_EQ(readSvg(readFile(directory.path() / "loop.svg")).rootName, "svg");
  }
}

TEST(PlotOfASweepOverTheTurns, NamesTheStructureAndTheUnitsAndItsTicksSpanTheData) {
  TemporaryDirectory directory;
  const PipedResult result = tolm(with(turnsSweep, {"--plot=turns.svg"}), directory);
  const SvgPicture svg = readSvg(readFile(directory.path() / "turns.svg"));
  EXPECT_TRUE(hasText(svg, "Cyl. coil 1: Di = 10 mm, d = 1 mm"));
  EXPECT_TRUE(hasText(svg, "N"));
  EXPECT_TRUE(hasText(svg, "L / µH"));
  EXPECT_TRUE(hasText(svg, "classic"));

  std::vector<double> inductance = csvColumn(result.output, "L_nH");
  const std::vector<double> accurate = csvColumn(result.output, "accurate_low_L_nH");
  ASSERT_EQ(inductance.size(), 60u);
  ASSERT_EQ(accurate.size(), 60u);
  inductance.insert(inductance.end(), accurate.begin(), accurate.end());
  // The y axis's numbers stand at its left, before any of the x axis's.
  std::vector<double> yTicks;
  for (const SvgText& text : svg.texts)
    if (text.x < 85)
      if (const std::optional<double> value = numberIn(text.text)) yTicks.push_back(*value);
  ASSERT_GE(yTicks.size(), 3u);
  EXPECT_LE(*std::min_element(yTicks.begin(), yTicks.end()),
            *std::min_element(inductance.begin(), inductance.end()) / 1000);
  EXPECT_GE(*std::max_element(yTicks.begin(), yTicks.end()),
            *std::max_element(inductance.begin(), inductance.end()) / 1000);
}

TEST(PlotOfASweepWithFailingDesigns, LeavesThemOutAsAGap) {
  TemporaryDirectory directory;
  // From 21 turns on, the winding no longer fits inside Do.
  const PipedResult result = tolm({"calc", "spiral", "Do=60", "s=0.5", "d=1", "N=1:40:1",
                                   "--method=classic", "--format=csv", "--plot=spiral.svg"},
                                  directory);
  EXPECT_EQ(result.status, 1);
  const std::vector<double> inductance = csvColumn(result.output, "L_nH");
  ASSERT_EQ(inductance.size(), 20u);
  const SvgPicture svg = readSvg(readFile(directory.path() / "spiral.svg"));
  std::size_t points = 0, lines = 0;
  for (const SvgPolyline& line : svg.polylines)
    if (line.stroke == "#0072B2") {
      points += line.points;
      ++lines;
    }
  EXPECT_EQ(lines, 1u);
  EXPECT_EQ(points, 20u);
}

TEST(PlotOfASweepWithTwoInputs, DrawsACurveForEachValueOfTheFirstWithALegend) {
  TemporaryDirectory directory;
  const PipedResult result = tolm({"calc", "coil1", "Di=10:30:10", "d=1", "N=1:60:1",
                                   "--method=classic", "--plot=two.svg", "--log-y"},
                                  directory);
  EXPECT_EQ(result.status, 0) << result.errors;
  const SvgPicture svg = readSvg(readFile(directory.path() / "two.svg"));
  for (const char* label : {"Di = 10 mm", "Di = 20 mm", "Di = 30 mm", "Cyl. coil 1: d = 1 mm"})
    EXPECT_TRUE(hasText(svg, label)) << label;
}

TEST(PlotToStandardOutput, IsThePictureAlone) {
  TemporaryDirectory directory;
  const PipedResult result =
      tolm(with(turnsSweep, {"--plot=-", "--plot-format=png", "--y=L_nH"}), directory);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(readPng(result.output).width, 800u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 0);
}

// The SRF marker's number, from its label "SRF 32.44 MHz", once for each panel.
std::vector<double> resonanceMarkers(const SvgPicture& svg) {
  std::vector<double> found;
  for (const SvgText& text : svg.texts)
    if (text.text.rfind("SRF ", 0) == 0 && text.text.ends_with(" MHz"))
      if (const std::optional<double> value = numberIn(text.text.substr(4, text.text.size() - 8)))
        found.push_back(*value);
  return found;
}

// Over f, the coil's L, R and Q at each frequency on panels of their own, the self-resonant
// frequency marked when the sweep reaches it.
TEST(PlotOfASweepOverTheFrequency, DrawsLRAndQWithTheResonanceMarkedWhereItLies) {
  TemporaryDirectory directory;
  const std::vector<std::string> sweep{"calc", "coil1",   "Di=30mm",     "d=0.5mm",
                                       "N=40", "p=0.8mm", "--format=csv"};
  for (const char* range : {"f=2MHz:40MHz:2MHz", "f=2MHz:20MHz:2MHz"}) {
    const PipedResult plain = tolm(with(sweep, {range}), directory);
    const PipedResult plotted = tolm(with(sweep, {range, "--plot=f.svg"}), directory);
    EXPECT_EQ(plotted.status, 0) << plotted.errors;
    EXPECT_EQ(plotted.output, plain.output);
    const SvgPicture svg = readSvg(readFile(directory.path() / "f.svg"));
    EXPECT_EQ(svg.rootName, "svg");
    for (const char* label : {"f / MHz", "L / µH", "R / Ω", "Q"})
      EXPECT_TRUE(hasText(svg, label)) << range << ": " << label;
    const std::vector<double> resonance = csvColumn(plain.output, "electrical_SRF_MHz");
    ASSERT_FALSE(resonance.empty());
    // The coil resonates near 32 MHz: inside the first range, beyond the second.
    ASSERT_GT(resonance.front(), 20);
    ASSERT_LT(resonance.front(), 40);
    const std::vector<double> marked = resonanceMarkers(svg);
    if (std::string(range) == "f=2MHz:40MHz:2MHz") {
      ASSERT_EQ(marked.size(), 3u) << "one on each panel";
      EXPECT_NEAR(marked.front(), resonance.front(), resonance.front() * 1e-3);
    } else {
      EXPECT_TRUE(marked.empty());
    }
  }
}

// Three best-Q searches over six wires take minutes under AddressSanitizer, more on two cores
// than a test may take; the build without it runs them.
constexpr bool searchesAreQuickEnough = !underAddressSanitizer;

// The best Q with each wire, against its diameter; the designs written are those without --plot,
// and written all the same when the plot cannot be.
TEST(PlotOfTheBestQ, DrawsQAgainstTheWireAndLeavesTheDesignsAsTheyWere) {
  if (!searchesAreQuickEnough) GTEST_SKIP() << "too slow under AddressSanitizer";
  TemporaryDirectory directory;
  const std::vector<std::string> target{
      "design",      "coil1",       "L=10uH",  "f=10MHz",
      "--best=Q",    "Do_max=40mm", "--top=3", "--wire=0.5,1,1.5,2,2.5,3.5",
      "--format=csv"};
  const PipedResult plain = tolm(target, directory);
  ASSERT_EQ(plain.status, 0) << plain.errors;
  const PipedResult plotted = tolm(with(target, {"--plot=q.svg"}), directory);
  EXPECT_EQ(plotted.status, 0) << plotted.errors;
  EXPECT_EQ(plotted.errors, "");
  EXPECT_EQ(plotted.output, plain.output);
  const SvgPicture svg = readSvg(readFile(directory.path() / "q.svg"));
  for (const char* label :
       {"Q", "d / mm", "Cyl. coil 1, best Q: L=10uH, f=10MHz, Do_max=40mm", "0.5", "3.5"})
    EXPECT_TRUE(hasText(svg, label)) << label;
  // Every wire of the six, not only the three written, is a point of the curve.
  std::size_t points = 0;
  for (const SvgPolyline& line : svg.polylines)
    if (line.stroke == "#0072B2") points += line.points;
  EXPECT_EQ(points, 6u);

  const PipedResult unwritable = tolm(with(target, {"--plot=missing/q.svg"}), directory);
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.output, plain.output);
  EXPECT_EQ(unwritable.errors, "tolm design: --plot=missing/q.svg: Path/File access error\n");
}

// The designs are written all the same, and the plot's failure is said in one line, status 1.
TEST(APlotThatCannotBeWritten, FailsWithStatusOneAfterTheDesigns) {
  TemporaryDirectory directory;
  const PipedResult plain = tolm(turnsSweep, directory);
  PipedResult result = tolm(with(turnsSweep, {"--plot=missing/turns.svg"}), directory);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, plain.output);
  EXPECT_EQ(result.errors, "tolm calc: --plot=missing/turns.svg: Path/File access error\n");

  // Without PLplot's cairo driver, as on a machine without plplot-driver-cairo.
  const std::filesystem::path drivers = directory.path() / "drivers";
  std::filesystem::create_directory(drivers);
  for (const char* file : {"/svg.driver_info", "/svg.so"})
    std::filesystem::copy(std::string(PLPLOT_DRIVER_DIR) + file, drivers);
  ::setenv("PLPLOT_DRV_DIR", drivers.c_str(), 1);
  result = tolm(with(turnsSweep, {"--plot=turns.png"}), directory);
  const PipedResult svg = tolm(with(turnsSweep, {"--plot=turns.svg"}), directory);
  ::unsetenv("PLPLOT_DRV_DIR");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, plain.output);
  EXPECT_EQ(result.errors,
            "tolm calc: --plot=turns.png: Device unavailable: PNG pictures need PLplot's cairo "
            "driver (Debian package plplot-driver-cairo), which is not installed\n");
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "turns.png"));
  EXPECT_EQ(svg.status, 0);

  // Without PLplot itself: the loader finds a library of its name that is none.
  const std::filesystem::path libraries = directory.path() / "libraries";
  std::filesystem::create_directory(libraries);
  testing::writeFile(libraries / "libplplot.so.17", "");
  const char* searched = std::getenv("LD_LIBRARY_PATH");
  const std::string before = searched != nullptr ? searched : "";
  ::setenv("LD_LIBRARY_PATH", libraries.c_str(), 1);
  result = tolm(with(turnsSweep, {"--plot=turns.svg"}), directory);
  if (searched != nullptr)
    ::setenv("LD_LIBRARY_PATH", before.c_str(), 1);
  else
    ::unsetenv("LD_LIBRARY_PATH");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, plain.output);
  EXPECT_EQ(result.errors.rfind("tolm calc: --plot=turns.svg: Device unavailable: plots need "
                                "PLplot (Debian package libplplot17), which could not be loaded: ",
                                0),
            0u)
      << result.errors;
}

struct RefusalCase {
  std::vector<std::string> arguments;
  std::string firstErrorLine;
};

TEST(PlotOptions, ThatCannotBeTakenAreRefusedWithStatusTwo) {
  const std::vector<RefusalCase> cases{
      {{"coil1", "Di=10", "d=1", "N=20", "--plot=a.svg"},
       "tolm calc: --plot: no input is swept; give one a range, NAME=START:STOP:STEP"},
      {{"coil1", "Di=10:20:10", "d=1:2:1", "N=1:9:1", "--plot=a.svg"},
       "tolm calc: --plot: 3 inputs are swept; a plot shows one along its x axis and a curve for "
       "each value of a second"},
      {{"coil1", "Di=10", "d=1", "N=1:9:1", "--plot=a.gif"},
       "tolm calc: --plot=a.gif: not a .svg, .png or .pdf file (or give --plot-format)"},
      {{"coil1", "Di=10", "d=1", "N=1:9:1", "--plot=a.svg", "--size=80x50"},
       "tolm calc: --size=80x50: not WIDTHxHEIGHT in pixels, each 200 to 10000"},
      {{"coil1", "Di=10", "d=1", "N=1:9:1", "--plot=a.svg", "--y=Q"},
       "tolm calc: --y=Q: no such figure (results.L_nH, results.l_mm, accurate.low.L_nH, "
       "accurate.high.L_nH, classic_error_percent, electrical.wire_length_mm, "
       "electrical.R_dc_ohm, electrical.C_pF, electrical.SRF_MHz, electrical.converged_up_to_Hz)"},
      {{"coil1", "Di=10", "d=1", "N=1:9:1", "--log-x"},
       "tolm calc: --log-x is an option of --plot, which is not given"},
      {{"coil1", "--batch", "--plot=a.svg"}, "tolm calc: --plot draws a sweep, not a batch"},
  };
  for (const RefusalCase& refusal : cases) {
    TemporaryDirectory directory;
    const PipedResult result = tolm(with({"calc"}, refusal.arguments), directory);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), refusal.firstErrorLine);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 0);
  }
}

}  // namespace
}  // namespace tolm::e2e
