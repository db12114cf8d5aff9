#include "cli/args/LengthUnit.h"

#include <cmath>

#include "cli/args/UnitNameMatch.h"
#include "cli/args/UsageError.h"

namespace tolm {
std::optional<LengthUnit> findLengthUnit(std::string_view name) {
  struct Entry {
    std::string_view name;
    LengthUnit unit;
  };
  // The micro sign, and the Greek letter mu that some keyboards give for it.
  constexpr Entry metric[] = {{"mm", LengthUnit::Millimetre},
                              {"cm", LengthUnit::Centimetre},
                              {"m", LengthUnit::Metre},
                              {"um", LengthUnit::Micrometre},
                              {"\u00b5m", LengthUnit::Micrometre},
                              {"\u03bcm", LengthUnit::Micrometre}};
  constexpr Entry named[] = {{"in", LengthUnit::Inch},     {"inch", LengthUnit::Inch},
                             {"inches", LengthUnit::Inch}, {"\"", LengthUnit::Inch},
                             {"mil", LengthUnit::Mil},     {"mils", LengthUnit::Mil},
                             {"awg", LengthUnit::AwgGauge}};
  for (const Entry& entry : metric)
    if (name == entry.name) return entry.unit;
  for (const Entry& entry : named)
    if (matchesUnitName(name, entry.name)) return entry.unit;
  return std::nullopt;
}

double toMillimetres(double amount, LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Micrometre:
      return amount / 1000;
    case LengthUnit::Millimetre:
      return amount;
    case LengthUnit::Centimetre:
      return amount * 10;
    case LengthUnit::Metre:
      return amount * 1000;
    case LengthUnit::Inch:
      return amount * 25.4;
    case LengthUnit::Mil:
      return amount * 0.0254;
    case LengthUnit::AwgGauge:
      if (!(amount >= -3 && amount <= 56)) throw UsageError("no AWG gauge: from 0000 to 56");
      // Gauge 36 is 5 mils and 0000 is 460 mils, with 39 steps of equal ratio between them.
      return 0.127 * std::pow(92.0, (36 - amount) / 39);
  }
  return amount;
}

}  // namespace tolm
