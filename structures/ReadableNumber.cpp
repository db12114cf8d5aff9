#include "structures/ReadableNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace tolm {
namespace {

// Lays out scientific text ("-1.2345e+03") as people write it.
std::string laidOut(std::string_view scientific) {
  if (scientific.find_first_of("0123456789") == scientific.npos) return std::string(scientific);
  std::string out;
  if (scientific.front() == '-') {
    out = "-";
    scientific.remove_prefix(1);
  }
  const auto e = scientific.find('e');
  int exponent = 0;
  const std::string_view power = scientific.substr(e + 1);
  std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                  exponent);
  std::string digits;
  for (const char c : scientific.substr(0, e))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return "0";
  if (exponent < -3 || exponent >= 7) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + "e" + std::to_string(exponent);
  }
  if (exponent < 0)
    return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string readableNumber(double value, int significantDigits) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                     significantDigits - 1);
  return laidOut(std::string_view(text, written.ptr));
}

std::string readableNumber(float value) {
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return laidOut(std::string_view(text, written.ptr));
}

std::string readableFigure(double value) {
  const bool single = std::fabs(value) < std::numeric_limits<float>::max();
  return readableNumber(single ? double{static_cast<float>(value)} : value, 7);
}

std::string readableInductance(double nanohenries, int significantDigits) {
  // The unit that fits the figure as rounded: 999.9999 nH is 1 µH.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, nanohenries,
                                     std::chars_format::scientific, significantDigits - 1);
  double size = 0;
  std::from_chars(text, written.ptr, size);
  size = std::fabs(size);
  std::string inNanohenries = readableNumber(nanohenries, significantDigits) + " nH";
  if (!(size >= 1e3) || !std::isfinite(size)) return inNanohenries;
  const bool milli = size >= 1e6;
  return readableNumber(nanohenries / (milli ? 1e6 : 1e3), significantDigits) +
         (milli ? " mH (" : " µH (") + inNanohenries + ")";
}

}  // namespace tolm
