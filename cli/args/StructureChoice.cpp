#include "cli/args/StructureChoice.h"

#include "cli/args/UsageError.h"

namespace tolm {

StructureId readStructure(std::string_view name) {
  if (const std::optional<StructureId> named = structureNamed(name)) return *named;
  for (const StructureDescription& structure : structureDescriptions)
    if (name == std::to_string(panelDigit(structure.id))) return structure.id;
  throw UsageError("unknown structure (" + structureNames() + ")");
}

StructureId readStructureArgument(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("no structure given (" + structureNames() + ")");
  try {
    return readStructure(arguments.front());
  } catch (const UsageError& error) {
    throw UsageError(arguments.front() + ": " + error.what());
  }
}

std::string structureNames() {
  std::string names;
  for (const StructureDescription& structure : structureDescriptions) {
    if (!names.empty()) names += ", ";
    names += structure.name;
  }
  return names + " or 1 to " + std::to_string(structureDescriptions.size());
}

}  // namespace tolm
