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
  constexpr Entry units[] = {{"mm", LengthUnit::Millimetre}, {"cm", LengthUnit::Centimetre},
                             {"m", LengthUnit::Metre},       {"in", LengthUnit::Inch},
                             {"mil", LengthUnit::Mil},       {"awg", LengthUnit::AwgGauge}};
  for (const Entry& entry : units)
    if (matchesUnitName(name, entry.name)) return entry.unit;
  return std::nullopt;
}

double toMillimetres(double amount, LengthUnit unit) {
  switch (unit) {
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
