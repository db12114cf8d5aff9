#include "plot/plplot/PlplotRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "plot/AxisScale.h"
#include "plot/ChartLayout.h"
#include "plot/CurveRuns.h"
#include "plot/plplot/PlplotLibrary.h"
#include "plot/plplot/PlplotStream.h"

namespace tolm {
namespace {

const PlplotLibrary& pl() {
  return plplotLibrary();
}

// PLplot's default character height in its units (millimetres at its resolution) at 800 x 500.
constexpr PLFLT characterHeight = 4.586;

// PLplot takes '#' as the start of an escape sequence in text.
std::string plainText(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c;
    if (c == '#') escaped += '#';
  }
  return escaped;
}

// An axis's position on the page: PLplot's world coordinates are the logarithm on a log axis.
double position(const AxisScale& scale, double value) {
  return scale.logarithmic ? std::log10(value) : value;
}

// Labels the ticks of the axes of the panel being drawn, as tickText writes them.
struct TickLabels {
  AxisScale x, y;
};

void labelTick(PLINT axis, PLFLT value, PLCHAR_NC_VECTOR label, PLINT length,
               PLPointer data) noexcept {
  const auto* scales = static_cast<const TickLabels*>(data);
  const AxisScale& scale = axis == PL_X_AXIS ? scales->x : scales->y;
  const std::string text = tickText(scale, scale.logarithmic ? std::pow(10.0, value) : value);
  std::snprintf(label, static_cast<std::size_t>(length), "%s", text.c_str());
}

// PLplot's box options: b, c the frame's two sides; t, s major and minor ticks; n, o numbers
// through the label function; v numbers upright; g a grid at the major ticks; l logarithmic.
std::string boxOptions(std::string options, const AxisScale& scale) {
  if (scale.logarithmic) options += 'l';
  return options;
}

// Labels at 2 and 5 times a power of ten on a short log axis, beside those PLplot gives each
// decade, in the same place (side, distance from the frame in characters, justification).
void labelBetweenDecades(const AxisScale& scale, const char* side, double distance,
                         double justification) {
  if (*side == '\0') return;
  const double low = std::log10(scale.low), span = std::log10(scale.high) - low;
  for (const double value : intermediateLabels(scale))
    pl().c_plmtex(side, distance, (std::log10(value) - low) / span, justification,
                  tickText(scale, value).c_str());
}

std::vector<double> xValues(const Chart& chart) {
  std::vector<double> values;
  for (const ChartPanel& panel : chart.panels)
    for (const ChartCurve& curve : panel.curves)
      values.insert(values.end(), curve.x.begin(), curve.x.end());
  return values;
}

std::vector<double> yValues(const ChartPanel& panel) {
  std::vector<double> values;
  for (const ChartCurve& curve : panel.curves)
    values.insert(values.end(), curve.y.begin(), curve.y.end());
  return values;
}

PLINT colourOf(const ChartCurve& curve) {
  return firstCurve + static_cast<PLINT>(curve.colour % curveColours);
}

// PLplot's eight line styles, 1 solid and the others dashed.
PLINT dashesOf(const ChartCurve& curve) {
  return static_cast<PLINT>(1 + curve.dashes % 8);
}

void drawCurve(const ChartCurve& curve, const TickLabels& scales) {
  pl().c_plcol0(colourOf(curve));
  pl().c_pllsty(dashesOf(curve));
  pl().c_plwidth(2);
  for (const CurveRun& run : drawableRuns(curve, scales.x.logarithmic, scales.y.logarithmic)) {
    std::vector<PLFLT> x, y;
    for (std::size_t point = run.begin; point < run.end; ++point) {
      x.push_back(position(scales.x, curve.x[point]));
      y.push_back(position(scales.y, curve.y[point]));
    }
    // A point between two gaps is no line, so it is marked.
    if (x.size() == 1)
      pl().c_plpoin(1, x.data(), y.data(), 17);
    else
      pl().c_plline(static_cast<PLINT>(x.size()), x.data(), y.data());
  }
}

void drawMarker(const ChartMarker& marker, const TickLabels& scales) {
  if (!isDrawable(marker.x, scales.x.logarithmic)) return;
  const double x = position(scales.x, marker.x);
  const double low = position(scales.x, scales.x.low), high = position(scales.x, scales.x.high);
  if (x < low || x > high) return;
  pl().c_plcol0(markerColour);
  pl().c_pllsty(2);
  pl().c_plwidth(1.5);
  std::vector<PLFLT> xs{x, x};
  std::vector<PLFLT> ys{position(scales.y, scales.y.low), position(scales.y, scales.y.high)};
  pl().c_plline(2, xs.data(), ys.data());
  pl().c_pllsty(1);
  // The label reads upwards along the line, on the side with more room.
  const bool left = x > (low + high) / 2;
  pl().c_plschr(0, 0.8);
  pl().c_plptex(x, ys[1], 0, 1, left ? 1.05 : -0.05, plainText(marker.label).c_str());
  pl().c_plschr(0, 1);
}

void drawLegend(const Chart& chart, double sampleWidth) {
  const ChartPanel& panel = chart.panels.front();
  std::vector<std::string> texts;
  std::vector<PLINT> options, colours, styles, textColours;
  std::vector<PLFLT> widths;
  if (!chart.legendTitle.empty()) {
    texts.push_back(plainText(chart.legendTitle));
    options.push_back(PL_LEGEND_NONE);
    colours.push_back(ink);
    styles.push_back(1);
    widths.push_back(0);
  }
  for (const ChartCurve& curve : panel.curves) {
    texts.push_back(plainText(curve.label));
    options.push_back(PL_LEGEND_LINE);
    colours.push_back(colourOf(curve));
    styles.push_back(dashesOf(curve));
    widths.push_back(2);
  }
  textColours.assign(texts.size(), ink);
  std::vector<PLCHAR_VECTOR> textPointers;
  textPointers.reserve(texts.size());
  for (const std::string& text : texts) textPointers.push_back(text.c_str());
  const auto entries = static_cast<PLINT>(texts.size());
  PLFLT width = 0, height = 0;
  pl().c_pllegend(&width, &height, PL_LEGEND_BACKGROUND, PL_POSITION_OUTSIDE | PL_POSITION_RIGHT,
                  0.02, 0, sampleWidth, background, ink, 1, 0, 0, entries, options.data(), 1.0, 0.9,
                  1.5, 0, textColours.data(), textPointers.data(), nullptr, nullptr, nullptr,
                  nullptr, colours.data(), styles.data(), widths.data(), nullptr, nullptr, nullptr,
                  nullptr);
}

void drawPanel(const Chart& chart, std::size_t index, const ChartLayout& layout,
               const AxisScale& xScale, const PictureRequest& request) {
  const ChartPanel& panel = chart.panels[index];
  const PictureArea& area = layout.panels[index];
  const bool bottom = index + 1 == chart.panels.size();
  TickLabels scales{xScale, scaleAxis(yValues(panel), panel.y.logarithmic, layout.yTicks)};

  pl().c_plvpor(area.left, area.right, area.bottom, area.top);
  pl().c_plwind(position(scales.x, scales.x.low), position(scales.x, scales.x.high),
                position(scales.y, scales.y.low), position(scales.y, scales.y.high));
  pl().c_plslabelfunc(labelTick, &scales);
  pl().c_plcol0(gridColour);
  pl().c_plwidth(1);
  pl().c_pllsty(1);
  pl().c_plbox(boxOptions("g", scales.x).c_str(), scales.x.tickStep, 0,
               boxOptions("g", scales.y).c_str(), scales.y.tickStep, 0);
  pl().c_plcol0(ink);
  pl().c_plbox(boxOptions(bottom ? "bctsno" : "bcts", scales.x).c_str(), scales.x.tickStep, 0,
               boxOptions("bctsnov", scales.y).c_str(), scales.y.tickStep, 0);
  labelBetweenDecades(scales.x, bottom ? "b" : "", 1.5, 0.5);
  labelBetweenDecades(scales.y, "lv", 0.5, 1);
  pl().c_plmtex("l", 5.0, 0.5, 0.5, plainText(panel.y.label).c_str());
  if (bottom) pl().c_plmtex("b", 3.2, 0.5, 0.5, plainText(chart.x.label).c_str());
  if (index == 0) pl().c_plmtex("t", 1.2, 0.5, 0.5, plainText(chart.title).c_str());

  for (const ChartCurve& curve : panel.curves) drawCurve(curve, scales);
  for (const ChartMarker& marker : panel.markers) drawMarker(marker, scales);
  if (index == 0 && layout.legend)
    drawLegend(chart, legendSample / (request.size.width * (area.right - area.left)));
  pl().c_plslabelfunc(nullptr, nullptr);
  pl().c_plcol0(ink);
  pl().c_pllsty(1);
  pl().c_plwidth(1);
}

// PLplot's SVG driver gives the picture's size in points; the size asked for is in pixels.
std::string sizedInPixels(std::string svg, PictureSize size) {
  for (const auto& [attribute, side] :
       {std::pair{std::string("width=\""), size.width}, {std::string("height=\""), size.height}}) {
    const std::string points = attribute + std::to_string(side) + "pt\"";
    const std::size_t at = svg.find(points);
    if (at != std::string::npos)
      svg.replace(at, points.size(), attribute + std::to_string(side) + "px\"");
  }
  return svg;
}

}  // namespace

std::string PlplotRenderer::render(const Chart& chart, const PictureRequest& request) {
  const ChartLayout layout = layOutChart(chart, request.size);
  const AxisScale xScale = scaleAxis(xValues(chart), chart.x.logarithmic, layout.xTicks);
  // Every scale is known before drawing starts, so that a chart with nothing to draw fails
  // before PLplot is involved.
  for (const ChartPanel& panel : chart.panels)
    scaleAxis(yValues(panel), panel.y.logarithmic, layout.yTicks);

  PlplotStream stream(request);
  // PLplot scales its characters with the page; the margins are laid out for one height of
  // characters in pixels, the one PLplot gives a picture of the default size.
  pl().c_plschr(characterHeight, 1);
  pl().c_pladv(0);
  for (std::size_t panel = 0; panel < chart.panels.size(); ++panel)
    drawPanel(chart, panel, layout, xScale, request);
  std::string picture = stream.finish();
  return request.format == PictureFormat::Svg ? sizedInPixels(std::move(picture), request.size)
                                              : picture;
}

}  // namespace tolm
