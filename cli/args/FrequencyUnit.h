#pragma once

#include <optional>
#include <string_view>

namespace tolm {

// How a frequency's number turns into hertz.
enum class FrequencyUnit { Hertz, Kilohertz, Megahertz, Gigahertz };

// The unit written after a number ("Hz", "kHz", "MHz", "GHz"; the prefix's case counts, hz
// takes any), or nothing when it is not one.
std::optional<FrequencyUnit> findFrequencyUnit(std::string_view name);

double toHertz(double amount, FrequencyUnit unit);

// The units as a user reads them in a message.
inline constexpr std::string_view frequencyUnitNames = "Hz, kHz, MHz, GHz";

}  // namespace tolm
