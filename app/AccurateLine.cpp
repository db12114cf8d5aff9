#include "app/AccurateLine.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "accurate/ClassicComparison.h"
#include "accurate/StructureInductance.h"
#include "app/ScreenLines.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"

namespace tolm {
namespace {

// Five significant digits in the unit that keeps the number below 1000: "1.7994 uH".
std::string inductanceText(double nanohenries) {
  static constexpr const char* units[] = {"nH", "uH", "mH", "H"};
  double value = nanohenries;
  std::size_t unit = 0;
  while (unit + 1 < std::size(units) && std::fabs(value) >= 1000) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%#.5g %s", value, units[unit]);
  return text;
}

}  // namespace

std::string accurateLineText(StructureId panel, const DesignValues& entered,
                             const DesignValues& calculated, const CalculationOutcome& outcome) {
  std::string line;
  try {
    const accurate::Inductance inductance = accurate::structureInductance(panel, entered);
    line = "Accurate L = " + inductanceText(inductance.low) + " (low freq.), " +
           inductanceText(inductance.high) + " (high)";
    // Where the panel shows asterisks, it has no classic result to compare.
    if (outcome.windingFits && !outcome.guardInUse()) {
      const double classic = inductanceOf(panel).of(calculated);
      line += "; classic error " +
              accurate::errorPercentText(accurate::classicErrorPercent(classic, inductance.low)) +
              " %";
    }
  } catch (const Failure& failure) {
    line = "Accurate L: " + failureText(failure, FailureWording::Reason);
  }
  if (line.size() > TextConsole::columns) line.resize(TextConsole::columns);
  return line;
}

void showAccurateLine(TextConsole& console, StructureId panel, const DesignValues& entered,
                      const DesignValues& calculated, const CalculationOutcome& outcome) {
  std::string line = accurateLineText(panel, entered, calculated, outcome);
  line.resize(TextConsole::columns, ' ');
  showText(console, accurateLineRow, 1, line);
}

}  // namespace tolm
