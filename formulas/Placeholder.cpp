// Placeholder calculations until the formulas are built: each only blanks its prompt row.
#include <string>

#include "formulas/Calculations.h"

namespace tolm {
namespace {
void blankPromptRow(TextConsole& console, int row) {
  console.moveCursor(row, 1);
  console.printText(std::string(80, ' '));
  console.endLine();
}
}  // namespace

void calculateWire(TextConsole& c, float&, float&, float&) { blankPromptRow(c, 12); }
void calculateStub(TextConsole& c, float&, float&, float&, float&) { blankPromptRow(c, 12); }
void calculateLoop(TextConsole& c, float&, float&, float&, float&, float&) {
  blankPromptRow(c, 12);
}
void calculateSpiral(TextConsole& c, float&, float&, float&, float&, float&, float&) {
  blankPromptRow(c, 25);
}
void calculateCoil1(TextConsole& c, float&, float&, float&, float&, float&) {
  blankPromptRow(c, 25);
}
void calculateCoil2(TextConsole& c, float&, float&, float&, float&, float&, float&) {
  blankPromptRow(c, 25);
}

}  // namespace tolm
