#pragma once

#include <optional>
#include <string_view>

namespace tolm::frequency {

enum class Material { Copper, Aluminium };

// "copper" or "aluminium" as the command line names them.
std::string_view materialName(Material material);
std::optional<Material> materialNamed(std::string_view name);

// The temperatures the linear resistivity law is used over, in °C.
inline constexpr double lowestTemperature = -100;
inline constexpr double highestTemperature = 400;

// The resistivity in ohm·mm at T °C: rho20·(1 + alpha·(T - 20)). Copper is the annealed
// standard of IEC 60028 (1/58 ohm·mm²/m, alpha = 0.00393/K), aluminium the hard-drawn wire of
// IEC 60889 (0.028264 ohm·mm²/m, alpha = 0.00403/K). Throws Failure(OutsideModel) for a
// temperature outside [lowestTemperature, highestTemperature].
double resistivity(Material material, double T_C);

}  // namespace tolm::frequency
