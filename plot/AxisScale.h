#pragma once

#include <span>
#include <string>
#include <vector>

namespace tolm {

// Where an axis begins and ends and how it is ticked, chosen to cover every drawable value with
// round ends.
struct AxisScale {
  double low = 0;
  double high = 1;
  bool logarithmic = false;
  // The distance of labelled ticks on a linear axis; a logarithmic axis is labelled each decade.
  double tickStep = 0;
};

// A value a curve can show: a finite number, and above zero on a logarithmic axis. Any other
// (a failed design) is a gap.
bool isDrawable(double value, bool logarithmic);

// The scale of an axis over values, with at most mostTicks labelled ticks on a linear axis.
// Throws Failure (OutsideModel) when no value is drawable.
AxisScale scaleAxis(std::span<const double> values, bool logarithmic, int mostTicks);

// On a logarithmic axis of less than two decades, which has few decades to label, the values 2
// and 5 times a power of ten within it, to be labelled too; none on another axis.
std::vector<double> intermediateLabels(const AxisScale& scale);

// A tick's label: as many decimals as the tick step needs, no exponent below a million.
std::string tickText(const AxisScale& scale, double value);

}  // namespace tolm
