#include "app/ResultDisplay.h"

#include "app/PanelLayout.h"
#include "app/ScreenLines.h"

namespace tolm {

void showResults(TextConsole& console, const DesignValues& values, StructureId panel,
                 const CalculationOutcome& outcome) {
  const PanelLayout& layout = panelLayout(panel);
  const bool resultShown = outcome.windingFits && !outcome.guardInUse();
  for (const ResultLine& line : layout.results) {
    if (resultShown) {
      showValue(console, line.row, layout.column, line.afterCalculation(),
                fieldShown(layout, line.symbol).of(values), line.microhenries);
    } else if (!line.asterisks.empty()) {
      // A result line without asterisks keeps what it showed.
      showText(console, line.row, layout.column, line.asterisks);
    }
  }
  blankRow(console, layout.promptRow);
}

}  // namespace tolm
