#include "design/PracticalValues.h"

#include <cmath>
#include <initializer_list>

#include "design/Winding.h"

namespace tolm {

namespace {

// The values of the counts of whole steps, inside the range and each once.
std::vector<float> valuesOfSteps(const UnknownRange& range, std::initializer_list<double> counts) {
  std::vector<float> values;
  for (double count : counts) {
    const float value = layerLengthFor(count, static_cast<float>(range.wholeStep));
    if (value >= range.low && value <= range.high && (values.empty() || values.back() != value))
      values.push_back(value);
  }
  return values;
}

}  // namespace

std::vector<float> practicalValuesAround(const UnknownRange& range, float solution) {
  if (range.wholeStep == 0) return {solution};
  const double steps = solution / range.wholeStep;
  return valuesOfSteps(range, {std::floor(steps), std::ceil(steps)});
}

std::vector<float> practicalValuesAcross(const UnknownRange& range, float below, float above) {
  return valuesOfSteps(range,
                       {std::floor(below / range.wholeStep), std::floor(above / range.wholeStep)});
}

}  // namespace tolm
