#pragma once

#include <optional>
#include <string_view>

namespace tolm {

// How an inductance's number turns into nanohenries.
enum class InductanceUnit { Nanohenry, Microhenry, Millihenry };

// The unit written after a number ("nH", "uH" or "µH", "mH"; any case), or nothing when it is
// not one.
std::optional<InductanceUnit> findInductanceUnit(std::string_view name);

double toNanohenries(double amount, InductanceUnit unit);

// The units as a user reads them in a message.
inline constexpr std::string_view inductanceUnitNames = "nH, uH, mH";

}  // namespace tolm
