#include "formulas/Calculations.h"
#include "formulas/PanelOutput.h"
#include "formulas/SinglePrecision.h"

namespace tolm {

void calculateSpiral(TextConsole& console, float& Do, float& s, float& d, float& Di, float& N,
                     float& L) {
  const double turns = N;
  // N wires and N - 1 gaps side by side.
  const float w = storeSingle(turns * d + (turns - 1.0f) * s);
  Di = storeSingle(double{Do} - double{w} * 2.0f);

  if (Di < 0.0f) {
    // The winding does not fit inside the outer diameter.
    showText(console, 22, 4, "-> L  = ****** nH    ");
    showText(console, 23, 4, "-> Di = ****** mm    ");
  } else {
    const float a = storeSingle((double{Do} + Di) / 4.0f);
    L = storeSingle(checkedDivide(square(a) * square(N), double{a} * 8.0f + double{w} * 11.0f) *
                    39.3f);
    showValue(console, 22, 4, "-> L  =#####.#  nH    ", L);
    showValue(console, 23, 4, "-> Di =#####.## mm    ", Di);
  }
  blankPromptRow(console, 25);
}

}  // namespace tolm
