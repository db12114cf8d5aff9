#include "formulas/Calculations.h"
#include "formulas/PanelOutput.h"
#include "formulas/SinglePrecision.h"

namespace tolm {

void calculateCoil2(TextConsole& console, float& Di, float& l, float& k, float& d, float& N,
                    float& L) {
  if (l <= 0) l = guardValue;

  const double length = l;
  k = storeSingle(checkedDivide(double{N} * d, length));
  const float h = storeSingle(double{d} * k);
  const float a = storeSingle((double{Di} + h) / 2.0f);
  const double p = square(N);
  const double r = checkedDivide(square(a), double{a} * 0.9f + length) * 3.1416f;
  const double u = checkedDivide(h, length) * a * 0.9f;
  // 0.4 x 3.1416 nH/mm is the permeability of free space.
  L = storeSingle(p * (r - u) * 3.1416f * 0.4f);

  if (l == guardValue) {
    showText(console, 22, 56, "-> L = ****** nH    ");
  } else {
    showCoilInductance(console, 56, L);
    showValue(console, 23, 56, "-> k =#####.#      ", k);
  }
  blankPromptRow(console, 25);
}

}  // namespace tolm
