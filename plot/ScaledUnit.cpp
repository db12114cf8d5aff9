#include "plot/ScaledUnit.h"

#include <array>
#include <cmath>
#include <span>

namespace tolm {
namespace {

struct PrefixedUnit {
  std::string_view name;
  double size;  // in the family's base unit
};

constexpr std::array<PrefixedUnit, 5> henries{
    {{"pH", 1e-12}, {"nH", 1e-9}, {"µH", 1e-6}, {"mH", 1e-3}, {"H", 1}}};
constexpr std::array<PrefixedUnit, 4> hertz{{{"Hz", 1}, {"kHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}}};
constexpr std::array<PrefixedUnit, 4> ohms{{{"mΩ", 1e-3}, {"Ω", 1}, {"kΩ", 1e3}, {"MΩ", 1e6}}};
constexpr std::array<PrefixedUnit, 4> farads{
    {{"fF", 1e-15}, {"pF", 1e-12}, {"nF", 1e-9}, {"µF", 1e-6}}};

struct UnitFamily {
  std::string_view name;  // as an output's key spells it
  std::span<const PrefixedUnit> units;
  double size;  // of the named unit, in the family's base unit
};

const std::array<UnitFamily, 8> families{{
    {"pH", henries, 1e-12},
    {"nH", henries, 1e-9},
    {"uH", henries, 1e-6},
    {"Hz", hertz, 1},
    {"kHz", hertz, 1e3},
    {"MHz", hertz, 1e6},
    {"ohm", ohms, 1},
    {"pF", farads, 1e-12},
}};

}  // namespace

ScaledUnit scaleUnit(std::string_view unit, double largest) {
  for (const UnitFamily& family : families) {
    if (family.name != unit) continue;
    const double base = std::abs(largest) * family.size;
    if (!(base > 0) || !std::isfinite(base)) break;
    const PrefixedUnit* chosen = &family.units.front();
    for (const PrefixedUnit& prefixed : family.units)
      if (base >= prefixed.size * (1 - 1e-9)) chosen = &prefixed;
    return ScaledUnit{std::string(chosen->name), chosen->size / family.size};
  }
  return ScaledUnit{std::string(unit == "percent" ? "%" : unit), 1};
}

std::optional<double> unitSize(std::string_view unit) {
  for (const UnitFamily& family : families)
    if (family.name == unit) return family.size;
  return {};
}

std::string axisLabel(std::string_view quantity, std::string_view unit) {
  std::string label(quantity);
  if (!unit.empty()) label.append(" / ").append(unit);
  return label;
}

}  // namespace tolm
