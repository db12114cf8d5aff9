#include "plot/AxisScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "structures/Failure.h"

namespace tolm {
namespace {

// The round numbers an axis begins, ends and steps at: 1, 2 or 5 times a power of ten.
constexpr std::array<double, 3> roundMantissas{1, 2, 5};

// The smallest round number not below value (value > 0).
double roundUp(double value) {
  const double decade = std::pow(10.0, std::floor(std::log10(value)));
  for (const double mantissa : roundMantissas)
    if (mantissa * decade >= value * (1 - 1e-12)) return mantissa * decade;
  return 10 * decade;
}

// The largest round number not above value (value > 0).
double roundDown(double value) {
  const double decade = std::pow(10.0, std::floor(std::log10(value)));
  for (std::size_t i = roundMantissas.size(); i-- > 0;)
    if (roundMantissas[i] * decade <= value * (1 + 1e-12)) return roundMantissas[i] * decade;
  return decade;
}

AxisScale linearScale(double least, double most, int mostTicks) {
  if (least == most) {
    const double margin = least == 0 ? 1 : std::abs(least) / 10;
    least -= margin;
    most += margin;
  }
  const int intervals = std::max(mostTicks - 1, 1);
  double step = roundUp((most - least) / intervals);
  double low = 0, high = 0;
  // Rounding the ends outwards can take one interval more than the step was chosen for.
  for (;;) {
    low = std::floor(least / step + 1e-9) * step;
    high = std::ceil(most / step - 1e-9) * step;
    if ((high - low) / step <= intervals + 1e-9) break;
    step = roundUp(step * (1 + 1e-9));
  }
  return AxisScale{low, high, false, step};
}

AxisScale logarithmicScale(double least, double most) {
  double low = roundDown(least), high = roundUp(most);
  if (low == high) {
    low = roundDown(low * (1 - 1e-9));
    high = roundUp(high * (1 + 1e-9));
  }
  return AxisScale{low, high, true, 0};
}

}  // namespace

bool isDrawable(double value, bool logarithmic) {
  return std::isfinite(value) && (!logarithmic || value > 0);
}

AxisScale scaleAxis(std::span<const double> values, bool logarithmic, int mostTicks) {
  double least = std::numeric_limits<double>::infinity();
  double most = -least;
  for (const double value : values) {
    if (!isDrawable(value, logarithmic)) continue;
    least = std::min(least, value);
    most = std::max(most, value);
  }
  if (least > most)
    throw Failure(FailureKind::OutsideModel,
                  logarithmic ? "no value above zero to draw on a log axis" : "no value to draw");
  return logarithmic ? logarithmicScale(least, most) : linearScale(least, most, mostTicks);
}

std::vector<double> intermediateLabels(const AxisScale& scale) {
  std::vector<double> values;
  if (!scale.logarithmic || !(scale.low > 0) || std::log10(scale.high / scale.low) >= 2)
    return values;
  for (double decade = std::pow(10.0, std::floor(std::log10(scale.low))); decade < scale.high;
       decade *= 10)
    for (const double mantissa : {2.0, 5.0}) {
      const double value = mantissa * decade;
      if (value >= scale.low * (1 - 1e-9) && value <= scale.high * (1 + 1e-9))
        values.push_back(value);
    }
  return values;
}

std::string tickText(const AxisScale& scale, double value) {
  std::array<char, 32> text{};
  if (scale.logarithmic || std::abs(value) >= 1e6) {
    std::snprintf(text.data(), text.size(), "%g", value);
  } else {
    if (std::abs(value) < scale.tickStep * 1e-6) value = 0;  // no "-0" from rounding
    const int decimals =
        std::max(0, static_cast<int>(-std::floor(std::log10(scale.tickStep) + 1e-9)));
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  }
  return text.data();
}

}  // namespace tolm
