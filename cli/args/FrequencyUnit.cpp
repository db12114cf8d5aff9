#include "cli/args/FrequencyUnit.h"

#include "cli/args/UnitNameMatch.h"

namespace tolm {

std::optional<FrequencyUnit> findFrequencyUnit(std::string_view name) {
  struct Entry {
    std::string_view name;
    FrequencyUnit unit;
  };
  constexpr Entry units[] = {{"hz", FrequencyUnit::Hertz},
                             {"khz", FrequencyUnit::Kilohertz},
                             {"mhz", FrequencyUnit::Megahertz},
                             {"ghz", FrequencyUnit::Gigahertz}};
  for (const Entry& entry : units)
    if (matchesUnitName(name, entry.name)) return entry.unit;
  return std::nullopt;
}

double toHertz(double amount, FrequencyUnit unit) {
  switch (unit) {
    case FrequencyUnit::Hertz:
      return amount;
    case FrequencyUnit::Kilohertz:
      return amount * 1e3;
    case FrequencyUnit::Megahertz:
      return amount * 1e6;
    case FrequencyUnit::Gigahertz:
      return amount * 1e9;
  }
  return amount;
}

}  // namespace tolm
