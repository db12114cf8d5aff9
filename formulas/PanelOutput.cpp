#include "formulas/PanelOutput.h"

#include <string>

#include "formulas/SinglePrecision.h"

namespace tolm {

void showText(TextConsole& console, int row, int column, std::string_view text) {
  console.moveCursor(row, column);
  console.printText(text);
  console.endLine();
}

void showValue(TextConsole& console, int row, int column, NumberTemplate numberTemplate,
               float value) {
  console.moveCursor(row, column);
  console.printFormatted(numberTemplate, {value});
  console.endLine();
}

void blankPromptRow(TextConsole& console, int row) {
  showText(console, row, 1, std::string(TextConsole::columns, ' '));
}

void showCoilInductance(TextConsole& console, int column, float inductance) {
  if (inductance > 1000.0f) {
    showValue(console, 22, column, "-> L =#####.#  uH   ",
              storeSingle(double{inductance} / 1000.0f));
  } else {
    showValue(console, 22, column, "-> L =#####.#  nH   ", inductance);
  }
}

}  // namespace tolm
