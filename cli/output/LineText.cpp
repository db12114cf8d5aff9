#include "cli/output/LineText.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "structures/NumberText.h"

namespace tolm {

std::string wideNumberText(double value) {
  if (std::fabs(value) < std::numeric_limits<float>::max())
    return freeNumberText(static_cast<float>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", value);
  return text;
}

std::string valueText(const OutputValue& value) {
  if (const auto* number = std::get_if<float>(&value)) return freeNumberText(*number);
  if (const auto* wide = std::get_if<double>(&value)) return wideNumberText(*wide);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  if (const auto* words = std::get_if<std::string>(&value)) return *words;
  return {};
}

}  // namespace tolm
