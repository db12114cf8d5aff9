#include "cli/batch/BatchFields.h"

#include "cli/args/NearestName.h"
#include "cli/args/ShortenedText.h"

namespace tolm {
namespace {

std::vector<std::string> namesOf(const std::vector<InputField>& inputs) {
  std::vector<std::string> names;
  for (const InputField& input : inputs) {
    names.push_back(input.symbol);
    names.push_back(input.key);
  }
  return names;
}

std::string quoted(std::string_view name) {
  return "`" + shortened(name) + "`";
}

}  // namespace

std::optional<std::string> BatchFields::caseAlike(std::string_view name) const {
  for (const InputField& input : inputs)
    for (const std::string& own : {input.symbol, input.key})
      if (name != own && sameButForCase(name, own))
        return std::string(noun) + " " + quoted(name) + " is not a field of " +
               std::string(structure) + "; did you mean " + quoted(own) + "?";
  return std::nullopt;
}

std::optional<std::string> BatchFields::missing(
    const std::vector<bool>& supplied, const std::vector<std::string>& unrecognised) const {
  std::string lacking, all;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].optional) continue;
    all += (all.empty() ? "" : ", ") + inputs[i].symbol;
    if (!supplied[i]) lacking += (lacking.empty() ? "" : ", ") + inputs[i].symbol;
  }
  if (lacking.empty()) return std::nullopt;
  std::string words = "no " + std::string(noun) + " gives " + lacking + " (the fields of " +
                      std::string(structure) + ": " + all + ")";
  if (unrecognised.empty()) return words;
  words += "; not fields: ";
  const std::vector<std::string> names = namesOf(inputs);
  for (std::size_t i = 0; i < unrecognised.size(); ++i) {
    if (i > 0) words += ", ";
    words += quoted(unrecognised[i]);
    if (const std::optional<std::string> meant = nearestName(unrecognised[i], names))
      words += " (did you mean " + quoted(*meant) + "?)";
  }
  return words;
}

}  // namespace tolm
