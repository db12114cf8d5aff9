#pragma once

#include <array>
#include <string_view>

namespace tolm {

// The limits a design is held to, by the names the command line gives them.
enum class DesignLimit { DiMin, DiMax, DoMax, lengthMax, wireLengthMax, selfResonanceMin };

inline constexpr std::array<DesignLimit, 6> designLimits = {
    DesignLimit::DiMin,     DesignLimit::DiMax,         DesignLimit::DoMax,
    DesignLimit::lengthMax, DesignLimit::wireLengthMax, DesignLimit::selfResonanceMin};

constexpr std::string_view limitName(DesignLimit limit) {
  constexpr std::array<std::string_view, 6> names = {"Di_min",     "Di_max",          "Do_max",
                                                     "length_max", "wire_length_max", "SRF_min"};
  return names[static_cast<std::size_t>(limit)];
}

}  // namespace tolm
