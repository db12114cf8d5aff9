#include "cli/args/FrequencyUnit.h"

#include "cli/args/UnitNameMatch.h"

namespace tolm {

std::optional<FrequencyUnit> findFrequencyUnit(std::string_view name) {
  struct Entry {
    std::string_view prefix;
    FrequencyUnit unit;
  };
  // The prefix's case counts (M is mega, m would be milli); hz in any case.
  constexpr Entry prefixes[] = {{"", FrequencyUnit::Hertz},
                                {"k", FrequencyUnit::Kilohertz},
                                {"M", FrequencyUnit::Megahertz},
                                {"G", FrequencyUnit::Gigahertz}};
  if (name.size() < 2 || !matchesUnitName(name.substr(name.size() - 2), "hz")) return std::nullopt;
  name.remove_suffix(2);
  for (const Entry& entry : prefixes)
    if (name == entry.prefix) return entry.unit;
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
