#include "cli/args/InductanceUnit.h"

namespace tolm {
std::optional<InductanceUnit> findInductanceUnit(std::string_view name) {
  struct Entry {
    std::string_view name;
    InductanceUnit unit;
  };
  // The micro sign, and the Greek letter mu that some keyboards give for it.
  constexpr Entry prefixes[] = {{"p", InductanceUnit::Picohenry},
                                {"n", InductanceUnit::Nanohenry},
                                {"u", InductanceUnit::Microhenry},
                                {"\u00b5", InductanceUnit::Microhenry},
                                {"\u03bc", InductanceUnit::Microhenry},
                                {"m", InductanceUnit::Millihenry},
                                {"", InductanceUnit::Henry}};
  // A bare h is an hour to most readers.
  if (!name.ends_with('H') && (!name.ends_with('h') || name == "h")) return std::nullopt;
  name.remove_suffix(1);
  for (const Entry& entry : prefixes)
    if (name == entry.name) return entry.unit;
  return std::nullopt;
}

double toNanohenries(double amount, InductanceUnit unit) {
  switch (unit) {
    case InductanceUnit::Picohenry:
      return amount / 1e3;
    case InductanceUnit::Nanohenry:
      return amount;
    case InductanceUnit::Microhenry:
      return amount * 1e3;
    case InductanceUnit::Millihenry:
      return amount * 1e6;
    case InductanceUnit::Henry:
      return amount * 1e9;
  }
  return amount;
}

}  // namespace tolm
