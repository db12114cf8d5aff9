#include "frequency/Material.h"

#include <cmath>

#include "structures/Failure.h"

namespace tolm::frequency {

namespace {

struct MaterialData {
  Material material;
  std::string_view name;
  double rho20;  // ohm·mm²/m at 20 °C
  double alpha;  // per kelvin
};

constexpr MaterialData materials[] = {
    {Material::Copper, "copper", 1.0 / 58, 0.00393},
    {Material::Aluminium, "aluminium", 0.028264, 0.00403},
};

const MaterialData& dataOf(Material material) {
  for (const MaterialData& data : materials)
    if (data.material == material) return data;
  return materials[0];
}

}  // namespace

std::string_view materialName(Material material) {
  return dataOf(material).name;
}

std::optional<Material> materialNamed(std::string_view name) {
  for (const MaterialData& data : materials)
    if (data.name == name) return data.material;
  if (name == "aluminum") return Material::Aluminium;
  return std::nullopt;
}

double resistivity(Material material, double T_C) {
  if (!(T_C >= lowestTemperature && T_C <= highestTemperature))
    throw Failure(FailureKind::OutsideModel,
                  "the temperature T must be from -100 to 400 °C, where the wire's resistivity "
                  "rises linearly");
  const MaterialData& data = dataOf(material);
  // ohm·mm²/m is 1E-3 ohm·mm.
  return data.rho20 * 1e-3 * (1 + data.alpha * (T_C - 20));
}

}  // namespace tolm::frequency
