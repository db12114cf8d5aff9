#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "plot/ChartLayout.h"
#include "plot/plplot/PlplotRenderer.h"
#include "structures/Failure.h"
#include "tests/support/picture/PictureReading.h"

namespace tolm {
namespace {

constexpr double gap = std::numeric_limits<double>::quiet_NaN();
// The first curve's colour, and a picture's background.
constexpr std::uint32_t firstCurveColour = 0x0072B2, white = 0xFFFFFF;

// A sweep over the turns of a one-layer coil in which the designs at N = 20 and 21 failed.
Chart turnsChart() {
  ChartCurve curve;
  for (int n = 2; n <= 40; ++n) {
    curve.x.push_back(n);
    curve.y.push_back(n == 20 || n == 21 ? gap : 0.0123 * n * n + 0.4);
  }
  Chart chart{"Cyl. coil 1: Di = 10 mm, d = 1 mm", {"N", false}, "", {}};
  chart.panels.push_back(ChartPanel{{"L / µH", false}, {curve}, {}});
  return chart;
}

std::optional<double> numberIn(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

bool hasText(const SvgPicture& picture, const std::string& text) {
  return std::any_of(picture.texts.begin(), picture.texts.end(),
                     [&](const SvgText& found) { return found.text == text; });
}

std::vector<SvgPolyline> polylinesIn(const SvgPicture& picture, const std::string& stroke) {
  std::vector<SvgPolyline> found;
  std::copy_if(picture.polylines.begin(), picture.polylines.end(), std::back_inserter(found),
               [&](const SvgPolyline& line) { return line.stroke == stroke; });
  return found;
}

class PlplotRendererTest : public ::testing::Test {
 protected:
  std::string render(const Chart& chart, PictureFormat format, PictureSize size = {}) {
    return renderer.render(chart, PictureRequest{format, size});
  }
  PlplotRenderer renderer;
};

TEST_F(PlplotRendererTest, SvgIsXmlWithTheTitleTheAxisLabelsAndThePixelSizeAskedFor) {
  const SvgPicture picture = readSvg(render(turnsChart(), PictureFormat::Svg, {640, 400}));
  EXPECT_EQ(picture.rootName, "svg");
  EXPECT_EQ(picture.width, "640px");
  EXPECT_EQ(picture.height, "400px");
  EXPECT_TRUE(hasText(picture, "Cyl. coil 1: Di = 10 mm, d = 1 mm"));
  EXPECT_TRUE(hasText(picture, "L / µH"));
  EXPECT_TRUE(hasText(picture, "N"));
}

TEST_F(PlplotRendererTest, TheTickLabelsSpanTheData) {
  const Chart chart = turnsChart();
  const SvgPicture picture = readSvg(render(chart, PictureFormat::Svg));
  // The y axis's labels stand left of the plot area; the x axis's are spread along its bottom.
  const double plotLeft = layOutChart(chart, {}).panels[0].left * 800;
  std::vector<double> xTicks, yTicks;
  for (const SvgText& text : picture.texts)
    if (const std::optional<double> value = numberIn(text.text))
      (text.x < plotLeft - 2 ? yTicks : xTicks).push_back(*value);
  ASSERT_GE(xTicks.size(), 3u);
  ASSERT_GE(yTicks.size(), 3u);
  const std::vector<double>& y = chart.panels[0].curves[0].y;
  const auto [yLeast, yMost] = std::minmax_element(y.begin() + 1, y.end() - 1);
  EXPECT_LE(*std::min_element(xTicks.begin(), xTicks.end()), 2);
  EXPECT_GE(*std::max_element(xTicks.begin(), xTicks.end()), 40);
  EXPECT_LE(*std::min_element(yTicks.begin(), yTicks.end()), std::min(y.front(), *yLeast));
  EXPECT_GE(*std::max_element(yTicks.begin(), yTicks.end()), std::max(y.back(), *yMost));
}

TEST_F(PlplotRendererTest, FailedDesignsLeaveAGap) {
  Chart chart = turnsChart();
  std::vector<SvgPolyline> lines =
      polylinesIn(readSvg(render(chart, PictureFormat::Svg)), "#0072B2");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points + lines[1].points, 37u);  // 39 designs, 2 of them failed

  std::vector<double>& y = chart.panels[0].curves[0].y;
  std::replace_if(
      y.begin(), y.end(), [](double value) { return std::isnan(value); }, 5.0);
  lines = polylinesIn(readSvg(render(chart, PictureFormat::Svg)), "#0072B2");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, 39u);
}

TEST_F(PlplotRendererTest, PngDecodesWithTheCurveInThePlotArea) {
  const Chart chart = turnsChart();
  const PictureSize size{640, 400};
  const RgbPicture picture = readPng(render(chart, PictureFormat::Png, size));
  ASSERT_EQ(picture.width, 640u);
  ASSERT_EQ(picture.height, 400u);
  const PictureArea area = layOutChart(chart, size).panels[0];
  const auto left = static_cast<unsigned>(area.left * size.width) + 2;
  const auto right = static_cast<unsigned>(area.right * size.width) - 2;
  const auto top = static_cast<unsigned>((1 - area.top) * size.height) + 2;
  const auto bottom = static_cast<unsigned>((1 - area.bottom) * size.height) - 2;
  std::size_t curvePixels = 0;
  for (unsigned y = top; y < bottom; ++y)
    for (unsigned x = left; x < right; ++x) curvePixels += picture.at(x, y) == firstCurveColour;
  EXPECT_GT(curvePixels, 300u);
  EXPECT_EQ(picture.at(1, 1), white);
  EXPECT_EQ(picture.at(size.width - 2, size.height - 2), white);
}

TEST_F(PlplotRendererTest, PdfIsAPdfOfThePageSize) {
  const std::string pdf = render(turnsChart(), PictureFormat::Pdf);
  EXPECT_EQ(pdf.substr(0, 7), "%PDF-1.");
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 800 500 ]"), std::string::npos);
}

TEST_F(PlplotRendererTest, EachCurveInTheLegendAndAMarkerWhereItIsInRange) {
  Chart chart = turnsChart();
  chart.legendTitle = "Di";
  chart.panels[0].curves[0].label = "10 mm";
  ChartCurve second = chart.panels[0].curves[0];
  second.label = "20 mm";
  second.colour = 1;
  for (double& y : second.y) y *= 2;
  chart.panels[0].curves.push_back(second);
  chart.panels[0].markers = {{30, "SRF 30"}, {90, "SRF 90"}};
  const SvgPicture picture = readSvg(render(chart, PictureFormat::Svg));
  for (const char* text : {"Di", "10 mm", "20 mm", "SRF 30"}) EXPECT_TRUE(hasText(picture, text));
  EXPECT_FALSE(hasText(picture, "SRF 90"));
  EXPECT_EQ(polylinesIn(picture, "#D55E00").size(), 3u);  // two pieces and the legend's sample
}

TEST_F(PlplotRendererTest, PanelsShareTheXAxisAndLogAxesDropWhatTheyCannotShow) {
  Chart chart = turnsChart();
  chart.x.logarithmic = true;
  ChartPanel below{{"Q", true}, {chart.panels[0].curves[0]}, {}};
  below.curves[0].y[0] = -3;  // a negative figure has no place on a log axis
  chart.panels.push_back(below);
  const SvgPicture picture = readSvg(render(chart, PictureFormat::Svg));
  EXPECT_TRUE(hasText(picture, "L / µH"));
  EXPECT_TRUE(hasText(picture, "Q"));
  EXPECT_EQ(std::count_if(picture.texts.begin(), picture.texts.end(),
                          [](const SvgText& text) { return text.text == "N"; }),
            1);
  const std::vector<SvgPolyline> lines = polylinesIn(picture, "#0072B2");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].points + lines[3].points, 36u);
}

TEST_F(PlplotRendererTest, NothingToDrawIsAFailureAndLeavesPlplotReady) {
  Chart chart = turnsChart();
  const std::string before = render(chart, PictureFormat::Svg);
  Chart failed = chart;
  for (double& y : failed.panels[0].curves[0].y) y = gap;
  try {
    render(failed, PictureFormat::Png);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::OutsideModel);
  }
  chart.x.logarithmic = true;
  render(chart, PictureFormat::Pdf, {300, 900});
  chart.x.logarithmic = false;
  EXPECT_EQ(render(chart, PictureFormat::Svg), before);
}

TEST_F(PlplotRendererTest, ChartsDrawnAtOnceInTwoThreadsAreEachWhole) {
  const Chart chart = turnsChart();
  std::string first, second;
  std::thread other([&] { second = PlplotRenderer().render(chart, {PictureFormat::Png, {}}); });
  first = render(chart, PictureFormat::Png);
  other.join();
  EXPECT_EQ(first, second);
  EXPECT_EQ(readPng(first).width, 800u);
}

TEST_F(PlplotRendererTest, AMissingDriverIsNamedWithItsPackage) {
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("tolm-no-drivers-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  ::setenv("PLPLOT_DRV_DIR", empty.c_str(), 1);
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Pdf, PictureFormat::Svg}) {
    try {
      render(turnsChart(), format);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::DeviceUnavailable);
      if (format != PictureFormat::Svg) {
        EXPECT_THAT(failure.detail(), ::testing::HasSubstr("plplot-driver-cairo"));
      }
    }
  }
  ::unsetenv("PLPLOT_DRV_DIR");
  std::filesystem::remove(empty);
  EXPECT_EQ(readPng(render(turnsChart(), PictureFormat::Png)).width, 800u);
}

}  // namespace
}  // namespace tolm
