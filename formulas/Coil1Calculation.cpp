#include "formulas/Calculations.h"
#include "formulas/PanelOutput.h"
#include "formulas/SinglePrecision.h"

namespace tolm {

void calculateCoil1(TextConsole& console, float& Di, float& d, float& N, float& l, float& L) {
  l = storeSingle(double{N} * d);
  // Wheeler's one-layer formula; 39.370079 = 1000 / 25.4 takes millimetres in, nanohenries out.
  L = storeSingle(checkedDivide(square(Di) * square(N), double{Di} * 18.0f + double{l} * 40.0f) *
                  39.370079f);

  showCoilInductance(console, 29, L);
  showValue(console, 23, 29, "-> l =#####.#  mm   ", l);
  blankPromptRow(console, 25);
}

}  // namespace tolm
