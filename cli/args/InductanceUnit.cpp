#include "cli/args/InductanceUnit.h"

#include "cli/args/UnitNameMatch.h"

namespace tolm {
std::optional<InductanceUnit> findInductanceUnit(std::string_view name) {
  struct Entry {
    std::string_view name;
    InductanceUnit unit;
  };
  // The micro sign, and the Greek letter mu that some keyboards give for it.
  constexpr Entry units[] = {{"nh", InductanceUnit::Nanohenry},
                             {"uh", InductanceUnit::Microhenry},
                             {"\u00b5h", InductanceUnit::Microhenry},
                             {"\u03bch", InductanceUnit::Microhenry},
                             {"mh", InductanceUnit::Millihenry}};
  for (const Entry& entry : units)
    if (matchesUnitName(name, entry.name)) return entry.unit;
  return std::nullopt;
}

double toNanohenries(double amount, InductanceUnit unit) {
  switch (unit) {
    case InductanceUnit::Nanohenry:
      return amount;
    case InductanceUnit::Microhenry:
      return amount * 1e3;
    case InductanceUnit::Millihenry:
      return amount * 1e6;
  }
  return amount;
}

}  // namespace tolm
