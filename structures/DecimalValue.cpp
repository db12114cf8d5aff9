#include "structures/DecimalValue.h"

#include <charconv>
#include <cmath>

namespace tolm {

double decimalValue(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

}  // namespace tolm
