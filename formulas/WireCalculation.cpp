#include "formulas/Calculations.h"
#include "formulas/PanelOutput.h"
#include "formulas/SinglePrecision.h"

namespace tolm {

void calculateWire(TextConsole& console, float& l, float& d, float& L) {
  if (d == 0) d = guardValue;

  const double length = l, diameter = d;
  const double q = checkedDivide(length, diameter) * 4.0f;
  double r = checkedLog(q) - 1.0f;
  r = r + checkedDivide(diameter, length * 2.0f);
  L = storeSingle(r * length * 0.2f);

  if (d == guardValue) {
    showText(console, 10, 4, "-> L = ******* nH    ");
  } else {
    showValue(console, 10, 4, "-> L =#####.#  nH    ", L);
  }
  blankPromptRow(console, 12);
}

}  // namespace tolm
