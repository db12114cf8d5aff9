#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands/SubcommandLine.h"
#include "structures/Failure.h"

namespace tolm {
namespace {

// Draws a chart as its title and the number of points of its first curve, or fails as told.
class FakeRenderer : public ChartRenderer {
 public:
  std::string render(const Chart& chart, const PictureRequest& request) override {
    if (failure) throw *failure;
    drawn.push_back(chart);
    requests.push_back(request);
    return "picture of " + chart.title;
  }
  std::optional<Failure> failure;
  std::vector<Chart> drawn;
  std::vector<PictureRequest> requests;
};

struct PlotRun {
  int status = -1;
  std::string out, errors;
};

class CalcPlot : public ::testing::Test {
 protected:
  PlotRun calc(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "calc");
    std::istringstream in;
    std::ostringstream out, errors;
    PlotRun run;
    run.status = runSubcommandLine(std::move(arguments), inductanceMethods(), in, out, errors,
                                   "tolm", &port);
    run.out = out.str();
    run.errors = errors.str();
    return run;
  }

  FakeRenderer renderer;
  std::map<std::string, std::string> files;
  PlotPort port{renderer, [this](const std::string& path, std::string_view bytes) {
                  if (path.starts_with("locked/")) throw Failure(FailureKind::PathFileAccessError);
                  files[path] = bytes;
                }};
};

const std::vector<std::string> sweep{"coil1", "Di=10", "d=1", "N=1:5:1", "--format=csv"};

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST_F(CalcPlot, TheDesignsAreWrittenAsWithoutThePlot) {
  const PlotRun plain = calc(sweep);
  const PlotRun plotted = calc(with(sweep, {"--plot=sweep.png", "--size=640x400", "--log-x"}));
  EXPECT_EQ(plotted.status, 0);
  EXPECT_EQ(plotted.out, plain.out);
  EXPECT_EQ(plotted.errors, "");
  EXPECT_EQ(files["sweep.png"], "picture of Cyl. coil 1: Di = 10 mm, d = 1 mm");
  ASSERT_EQ(renderer.drawn.size(), 1u);
  EXPECT_EQ(renderer.requests[0].format, PictureFormat::Png);
  EXPECT_EQ(renderer.requests[0].size.width, 640);
  const Chart& chart = renderer.drawn[0];
  EXPECT_TRUE(chart.x.logarithmic);
  ASSERT_EQ(chart.panels.size(), 1u);
  ASSERT_EQ(chart.panels[0].curves.size(), 2u);  // classic and accurate
  EXPECT_EQ(chart.panels[0].curves[0].x, (std::vector<double>{1, 2, 3, 4, 5}));
}

TEST_F(CalcPlot, APlotThatFailsIsSaidWithStatusOneAfterTheDesigns) {
  const PlotRun plain = calc(sweep);
  PlotRun run = calc(with(sweep, {"--plot=locked/sweep.svg"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, plain.out);
  EXPECT_EQ(run.errors, "tolm calc: --plot=locked/sweep.svg: Path/File access error\n");

  renderer.failure = Failure(FailureKind::DeviceUnavailable, "no driver");
  run = calc(with(sweep, {"--plot=sweep.pdf"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, plain.out);
  EXPECT_EQ(run.errors, "tolm calc: --plot=sweep.pdf: Device unavailable: no driver\n");
  EXPECT_TRUE(files.empty());
}

TEST_F(CalcPlot, OnStandardOutputThePictureTakesTheDesignsPlace) {
  const PlotRun run = calc(with(sweep, {"--plot=-"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "picture of Cyl. coil 1: Di = 10 mm, d = 1 mm");
  EXPECT_EQ(renderer.requests.at(0).format, PictureFormat::Svg);
  calc(with(sweep, {"--plot", "-", "--plot-format=pdf"}));
  EXPECT_EQ(renderer.requests.at(1).format, PictureFormat::Pdf);
  EXPECT_TRUE(files.empty());
}

}  // namespace
}  // namespace tolm
