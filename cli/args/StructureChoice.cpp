#include "cli/args/StructureChoice.h"

#include "cli/args/NearestName.h"
#include "cli/args/ShortenedText.h"
#include "cli/args/UsageError.h"

namespace tolm {

StructureId readStructure(std::string_view name) {
  if (const std::optional<StructureId> named = structureNamed(name)) return *named;
  std::vector<std::string> names;
  for (const StructureDescription& structure : structureDescriptions) {
    if (name == std::to_string(panelDigit(structure.id))) return structure.id;
    names.emplace_back(structure.name);
  }
  const std::string unknown = "unknown structure '" + shortened(name) + "'";
  if (const std::optional<std::string> meant = nearestName(name, names))
    throw UsageError(unknown + "; did you mean '" + *meant + "'?", UsageError::Usage::Hinted);
  throw UsageError(unknown + " (" + structureNames() + ").", UsageError::Usage::Hinted);
}

StructureId readStructureArgument(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("no structure given (" + structureNames() + ")");
  return readStructure(arguments.front());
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
