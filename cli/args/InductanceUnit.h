#pragma once

#include <optional>
#include <string_view>

namespace tolm {

// How an inductance's number turns into nanohenries.
enum class InductanceUnit { Picohenry, Nanohenry, Microhenry, Millihenry, Henry };

// The unit written after a number, or nothing when it is not one: "pH", "nH", "uH" or "µH", "mH"
// and "H". The prefix is case-sensitive ("MH" would be a megahenry, and is none); the h is not.
std::optional<InductanceUnit> findInductanceUnit(std::string_view name);

double toNanohenries(double amount, InductanceUnit unit);

// The units as a user reads them in a message.
inline constexpr std::string_view inductanceUnitNames = "pH, nH, uH, mH, H";

}  // namespace tolm
