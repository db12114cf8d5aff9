#include "plot/ChartLayout.h"

#include <algorithm>
#include <cstddef>

namespace tolm {
namespace {

// Margins in pixels, for the labels at the default character height.
constexpr double leftMargin = 90, rightMargin = 25, topMargin = 45, bottomMargin = 60;
constexpr double panelGap = 18;
// Beside a legend entry's line, the room around it and the width of one character of its text.
constexpr double legendRoom = 60, legendCharacter = 9;
// The least room between labelled ticks, so that their labels do not touch (a y label is one
// line of text high: three panels stacked in the default size still get three or four ticks).
constexpr double xTickRoom = 80, yTickRoom = 30;

std::size_t longestLabel(const Chart& chart) {
  std::size_t longest = chart.legendTitle.size();
  for (const ChartPanel& panel : chart.panels)
    for (const ChartCurve& curve : panel.curves) longest = std::max(longest, curve.label.size());
  return longest;
}

bool hasLegend(const Chart& chart) {
  return std::any_of(chart.panels.begin(), chart.panels.end(), [](const ChartPanel& panel) {
    return std::any_of(panel.curves.begin(), panel.curves.end(),
                       [](const ChartCurve& curve) { return !curve.label.empty(); });
  });
}

}  // namespace

ChartLayout layOutChart(const Chart& chart, PictureSize size) {
  ChartLayout layout;
  layout.legend = hasLegend(chart);
  const double width = size.width, height = size.height;
  double right = rightMargin;
  if (layout.legend)
    right = std::min(width * 0.4, legendSample + legendRoom +
                                      legendCharacter * static_cast<double>(longestLabel(chart)));
  const double plotWidth = std::max(width - leftMargin - right, 1.0);
  const std::size_t count = std::max<std::size_t>(chart.panels.size(), 1);
  const double gaps = panelGap * static_cast<double>(count - 1);
  const double panelHeight =
      std::max((height - topMargin - bottomMargin - gaps) / static_cast<double>(count), 1.0);

  layout.xTicks = std::clamp(static_cast<int>(plotWidth / xTickRoom), 2, 10);
  layout.yTicks = std::clamp(static_cast<int>(panelHeight / yTickRoom), 2, 8);
  double top = height - topMargin;
  for (std::size_t panel = 0; panel < count; ++panel) {
    const double bottom = top - panelHeight;
    layout.panels.push_back(PictureArea{leftMargin / width, (leftMargin + plotWidth) / width,
                                        bottom / height, top / height});
    top = bottom - panelGap;
  }
  return layout;
}

}  // namespace tolm
