#include "structures/DecimalExpansion.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tolm {

namespace {

// Keeps `kept` of `count` digits, rounding half up by the digit after them, and drops trailing
// zeros. A carry out of the first digit leaves the single digit 1 and raises K.
void roundDigits(char* digits, int& count, int& K, int kept) {
  if (kept >= count) return;
  if (kept < 0) kept = 0;
  const bool up = digits[kept] >= '5';
  count = kept;
  if (up) {
    int i = kept - 1;
    while (i >= 0 && digits[i] == '9') --i;
    if (i < 0) {
      digits[0] = '1';
      count = 1;
      ++K;
      return;
    }
    ++digits[i];
    count = i + 1;
  }
  while (count > 0 && digits[count - 1] == '0') --count;
  if (count == 0) K = 0;
}

constexpr int exactDigits = 120;

struct ScientificDigits {
  std::array<char, exactDigits> text{};
  int count = 0;
  int K = 0;
};

// The magnitude's first `significant` digits as std::to_chars rounds them, and its K.
ScientificDigits scientificDigits(double magnitude, int significant) {
  char text[exactDigits + 16];
  const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                     std::chars_format::scientific, significant - 1);
  // d.ddd...e±XX
  const char* exponent = std::find(text, written.ptr, 'e');
  ScientificDigits digits;
  for (const char* c = text; c != exponent; ++c)
    if (*c != '.') digits.text[static_cast<std::size_t>(digits.count++)] = *c;
  int power = 0;
  std::from_chars(exponent[1] == '+' ? exponent + 2 : exponent + 1, written.ptr, power);
  digits.K = power + 1;
  return digits;
}

}  // namespace

void DecimalDigits::roundTo(int kept) {
  roundDigits(digits.data(), count, K, kept);
}

DecimalDigits expandMagnitude(float value) {
  DecimalDigits result;
  if (value == 0) return result;
  const double magnitude = value < 0 ? -double{value} : double{value};
  // Seventeen digits, which std::to_chars rounds from the exact value, decide the rounding half up
  // to sixteen unless the seventeenth is a 5 it may have rounded to; then the exact digits (no
  // float has more than 112 significant ones) decide.
  ScientificDigits digits = scientificDigits(magnitude, DecimalDigits::kMaxDigits + 1);
  if (digits.count > DecimalDigits::kMaxDigits && digits.text[DecimalDigits::kMaxDigits] == '5')
    digits = scientificDigits(magnitude, exactDigits);
  roundDigits(digits.text.data(), digits.count, digits.K, DecimalDigits::kMaxDigits);
  std::copy_n(digits.text.begin(), digits.count, result.digits.begin());
  result.count = digits.count;
  result.K = digits.K;
  return result;
}

}  // namespace tolm
