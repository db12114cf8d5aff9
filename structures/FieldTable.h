#pragma once

#include <array>
#include <span>
#include <string_view>

#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm {

enum class FieldRole { Input, Result };

// What a field measures.
enum class FieldQuantity {
  Length,        // in mm
  WireDiameter,  // a length that may also be given as a wire gauge
  Count,         // turns or layers, no unit
  Inductance,    // in nH
};

// How a row of the field table reaches its field in a record.
struct FieldAccess {
  float& (*inRecord)(DesignValues&);
  const float& (*inConstRecord)(const DesignValues&);
};

template <auto structure, auto field>
inline constexpr FieldAccess accessTo{
    [](DesignValues& v) -> float& { return (v.*structure).*field; },
    [](const DesignValues& v) -> const float& { return (v.*structure).*field; }};

struct FieldDescription {
  StructureId structure;
  std::string_view symbol;  // as the screen shows it, and the record's field is named
  char entryKey;            // the letter that enters an input; 0 for a result
  std::string_view unit;    // "mm" or "nH"; empty for turns and layers
  FieldQuantity quantity;
  FieldRole role;
  FieldAccess access;

  float& of(DesignValues& values) const { return access.inRecord(values); }
  float of(const DesignValues& values) const { return access.inConstRecord(values); }
  constexpr bool isInput() const { return role == FieldRole::Input; }
};

// Every field of the record, structure by structure, in the order of the values file.
// clang-format off
inline constexpr std::array<FieldDescription, 29> designFields = {{
    {StructureId::Wire, "l", 'l', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::wire, &Wire::l>},
    {StructureId::Wire, "d", 'd', "mm", FieldQuantity::WireDiameter, FieldRole::Input, accessTo<&DesignValues::wire, &Wire::d>},
    {StructureId::Wire, "L", 0, "nH", FieldQuantity::Inductance, FieldRole::Result, accessTo<&DesignValues::wire, &Wire::L>},
    {StructureId::Stub, "l", 'l', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::stub, &Stub::l>},
    {StructureId::Stub, "s", 's', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::stub, &Stub::s>},
    {StructureId::Stub, "d", 'd', "mm", FieldQuantity::WireDiameter, FieldRole::Input, accessTo<&DesignValues::stub, &Stub::d>},
    {StructureId::Stub, "L", 0, "nH", FieldQuantity::Inductance, FieldRole::Result, accessTo<&DesignValues::stub, &Stub::L>},
    {StructureId::Loop, "Di", 'i', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::loop, &Loop::Di>},
    {StructureId::Loop, "d", 'd', "mm", FieldQuantity::WireDiameter, FieldRole::Input, accessTo<&DesignValues::loop, &Loop::d>},
    {StructureId::Loop, "t", 0, "mm", FieldQuantity::Length, FieldRole::Result, accessTo<&DesignValues::loop, &Loop::t>},
    {StructureId::Loop, "N", 'n', "", FieldQuantity::Count, FieldRole::Input, accessTo<&DesignValues::loop, &Loop::N>},
    {StructureId::Loop, "L", 0, "nH", FieldQuantity::Inductance, FieldRole::Result, accessTo<&DesignValues::loop, &Loop::L>},
    {StructureId::Spiral, "Do", 'o', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::spiral, &Spiral::Do>},
    {StructureId::Spiral, "s", 's', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::spiral, &Spiral::s>},
    {StructureId::Spiral, "d", 'd', "mm", FieldQuantity::WireDiameter, FieldRole::Input, accessTo<&DesignValues::spiral, &Spiral::d>},
    {StructureId::Spiral, "Di", 0, "mm", FieldQuantity::Length, FieldRole::Result, accessTo<&DesignValues::spiral, &Spiral::Di>},
    {StructureId::Spiral, "N", 'n', "", FieldQuantity::Count, FieldRole::Input, accessTo<&DesignValues::spiral, &Spiral::N>},
    {StructureId::Spiral, "L", 0, "nH", FieldQuantity::Inductance, FieldRole::Result, accessTo<&DesignValues::spiral, &Spiral::L>},
    {StructureId::Coil1, "Di", 'i', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::coil1, &Coil1::Di>},
    {StructureId::Coil1, "d", 'd', "mm", FieldQuantity::WireDiameter, FieldRole::Input, accessTo<&DesignValues::coil1, &Coil1::d>},
    {StructureId::Coil1, "N", 'n', "", FieldQuantity::Count, FieldRole::Input, accessTo<&DesignValues::coil1, &Coil1::N>},
    {StructureId::Coil1, "L", 0, "nH", FieldQuantity::Inductance, FieldRole::Result, accessTo<&DesignValues::coil1, &Coil1::L>},
    {StructureId::Coil1, "l", 0, "mm", FieldQuantity::Length, FieldRole::Result, accessTo<&DesignValues::coil1, &Coil1::l>},
    {StructureId::Coil2, "Di", 'i', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::coil2, &Coil2::Di>},
    {StructureId::Coil2, "l", 'l', "mm", FieldQuantity::Length, FieldRole::Input, accessTo<&DesignValues::coil2, &Coil2::l>},
    {StructureId::Coil2, "k", 0, "", FieldQuantity::Count, FieldRole::Result, accessTo<&DesignValues::coil2, &Coil2::k>},
    {StructureId::Coil2, "d", 'd', "mm", FieldQuantity::WireDiameter, FieldRole::Input, accessTo<&DesignValues::coil2, &Coil2::d>},
    {StructureId::Coil2, "N", 'n', "", FieldQuantity::Count, FieldRole::Input, accessTo<&DesignValues::coil2, &Coil2::N>},
    {StructureId::Coil2, "L", 0, "nH", FieldQuantity::Inductance, FieldRole::Result, accessTo<&DesignValues::coil2, &Coil2::L>},
}};
// clang-format on

// The structure's fields, in the order of the values file.
constexpr std::span<const FieldDescription> fieldsOf(StructureId structure) {
  std::size_t first = 0;
  while (designFields[first].structure != structure) ++first;
  std::size_t end = first;
  while (end < designFields.size() && designFields[end].structure == structure) ++end;
  return std::span(designFields).subspan(first, end - first);
}

// The structure's field with the symbol, or nullptr.
constexpr const FieldDescription* fieldNamed(StructureId structure, std::string_view symbol) {
  for (const FieldDescription& field : fieldsOf(structure))
    if (field.symbol == symbol) return &field;
  return nullptr;
}

// The structure's inductance: its one result in nanohenries.
constexpr const FieldDescription* findInductance(StructureId structure) {
  for (const FieldDescription& field : fieldsOf(structure))
    if (!field.isInput() && field.quantity == FieldQuantity::Inductance) return &field;
  return nullptr;
}

constexpr bool everyStructureHasAnInductance() {
  for (const StructureDescription& structure : structureDescriptions)
    if (findInductance(structure.id) == nullptr) return false;
  return true;
}
static_assert(everyStructureHasAnInductance());

constexpr const FieldDescription& inductanceOf(StructureId structure) {
  return *findInductance(structure);
}

// The structure's input that the letter enters, or nullptr.
constexpr const FieldDescription* fieldEnteredWith(StructureId structure, char key) {
  if (key == 0) return nullptr;
  for (const FieldDescription& field : fieldsOf(structure))
    if (field.entryKey == key) return &field;
  return nullptr;
}

}  // namespace tolm
