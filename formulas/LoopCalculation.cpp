#include "formulas/Calculations.h"
#include "formulas/PanelOutput.h"
#include "formulas/SinglePrecision.h"

namespace tolm {

void calculateLoop(TextConsole& console, float& Di, float& d, float& t, float& N, float& L) {
  if (Di == 0) Di = guardValue;
  if (N == 0) N = guardValue;
  if (d == 0) d = guardValue;

  // The turns form a round bundle of wire lying on the loop's mean diameter.
  t = storeSingle(checkedSqrt(N) * d);
  const double m = double{Di} + t;
  const double p = square(N) * m;
  const double q = checkedLog(checkedDivide(m, t) * 8.0f) * 0.4343f - 0.9f;
  L = storeSingle(p * q * 1.45f);

  if (Di == guardValue || d == guardValue || N == guardValue) {
    showText(console, 10, 56, "-> L = ******* nH    ");
  } else {
    showValue(console, 10, 56, "-> L =#####.## nH   ", L);
    showValue(console, 11, 56, "-> t =#####.## mm   ", t);
  }
  blankPromptRow(console, 12);
}

}  // namespace tolm
