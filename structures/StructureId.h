#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tolm {

// The six structures, numbered as the digit keys that select their panels.
enum class StructureId { Wire = 1, Stub, Loop, Spiral, Coil1, Coil2 };

struct StructureDescription {
  StructureId id;
  std::string_view name;   // on the command line
  std::string_view title;  // as the panel's title shows it
  bool cylinderCoil;       // a coil on a former, whose inductance text also gives µH
};

inline constexpr std::array<StructureDescription, 6> structureDescriptions = {{
    {StructureId::Wire, "wire", "Wire", false},
    {StructureId::Stub, "stub", "Stub", false},
    {StructureId::Loop, "loop", "Loop", false},
    {StructureId::Spiral, "spiral", "Spiral", false},
    {StructureId::Coil1, "coil1", "Cyl. coil 1", true},
    {StructureId::Coil2, "coil2", "Cyl. coil 2", true},
}};

constexpr int panelDigit(StructureId id) {
  return static_cast<int>(id);
}

constexpr const StructureDescription& describe(StructureId id) {
  return structureDescriptions[static_cast<std::size_t>(panelDigit(id) - 1)];
}

constexpr std::optional<StructureId> structureNamed(std::string_view name) {
  for (const StructureDescription& structure : structureDescriptions)
    if (structure.name == name) return structure.id;
  return std::nullopt;
}

}  // namespace tolm
