#include "formulas/Calculations.h"
#include "formulas/PanelOutput.h"
#include "formulas/SinglePrecision.h"

namespace tolm {

void calculateStub(TextConsole& console, float& l, float& s, float& d, float& L) {
  if (d == 0) d = guardValue;
  if (s == 0) s = guardValue;

  const double length = l, spacing = s, diameter = d;
  // The shorting bar is a straight wire of length s.
  const float Lbar =
      storeSingle((checkedLog(checkedDivide(spacing, diameter) * 4.0f) - 1.0f) * spacing * 0.2f);
  const float D = storeSingle(spacing + diameter);
  // Two-wire line impedance, 120 arcosh(D / d) ohms.
  const double x = checkedDivide(D, diameter);
  const float Z = storeSingle(checkedLog(x + checkedSqrt(x * x - 1.0f)) * 120.0f);
  const float Lline = storeSingle(length * Z / 300.0f);
  L = storeSingle(double{Lline} + Lbar);

  if (d == guardValue || s == guardValue) {
    showText(console, 10, 29, "-> L = ****** nH    ");
  } else {
    showValue(console, 10, 29, "-> L =#####.#  nH   ", L);
  }
  blankPromptRow(console, 12);
}

}  // namespace tolm
