#include "app/ValueEntry.h"

#include "app/AccurateLine.h"
#include "app/PanelLayout.h"
#include "app/ResultDisplay.h"
#include "app/ScreenLines.h"
#include "console/LineInput.h"
#include "formulas/Calculations.h"

namespace tolm {

const FieldDescription* fieldEnteredBy(StructureId panel, const KeyCode& key) {
  if (!key.isCharacter()) return nullptr;
  return fieldEnteredWith(panel, static_cast<char>(key.code()));
}

void enterValue(TextConsole& console, DesignValues& values, StructureId panel, const KeyCode& key,
                bool showAccurate) {
  const FieldDescription* field = fieldEnteredBy(panel, key);
  if (field == nullptr) return;
  const PanelLayout& layout = panelLayout(panel);
  const InputLine& line = *inputLine(layout, field->symbol);
  console.moveCursor(layout.promptRow, layout.column);
  float& value = field->of(values);
  value = inputNumber(console, line.prompt);
  showValue(console, line.row, layout.column, line.afterEntry(), value);
  // The accurate methods take the inputs as entered, before a guard replaces a zero.
  const DesignValues entered = values;
  const CalculationOutcome outcome = calculateStructure(panel, values);
  showResults(console, values, panel, outcome);
  if (showAccurate) showAccurateLine(console, panel, entered, values, outcome);
}

}  // namespace tolm
