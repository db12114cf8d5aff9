#include "cli/args/InputField.h"

#include "cli/args/UsageError.h"
#include "cli/output/OutputColumn.h"

namespace tolm {

// The wire's diameter is d in every structure, and it may also be given as a gauge; an inductance
// (the target of a design) may be given in nH, uH or mH.
InputField inputFieldOf(const FieldDescription& field) {
  ValueKind kind = ValueKind::Length;
  switch (field.quantity) {
    case FieldQuantity::Length:
      break;
    case FieldQuantity::WireDiameter:
      kind = ValueKind::WireDiameter;
      break;
    case FieldQuantity::Count:
      kind = ValueKind::Number;
      break;
    case FieldQuantity::Inductance:
      kind = ValueKind::Inductance;
      break;
  }
  return {std::string(field.symbol), fieldKey(std::string(field.symbol), std::string(field.unit)),
          kind};
}

std::optional<std::size_t> findInputField(const std::vector<InputField>& fields,
                                          std::string_view name) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (name == fields[i].symbol || name == fields[i].key) return i;
  return std::nullopt;
}

InputValue readInputValue(std::string_view text, const InputField& input) {
  if (input.choices.empty()) return readValue(text, input.kind, input.unitless);
  std::string words;
  for (std::size_t i = 0; i < input.choices.size(); ++i) {
    if (text == input.choices[i]) return {static_cast<float>(i), static_cast<double>(i)};
    words += (i > 0 ? ", " : "") + input.choices[i];
  }
  throw UsageError("unknown " + input.symbol + " (" + words + ")");
}

std::string inputNames(const std::vector<InputField>& inputs) {
  std::string names;
  for (const InputField& input : inputs)
    if (!input.optional) names += (names.empty() ? "" : ", ") + input.symbol;
  return names;
}

std::string notAnInputOf(StructureId structure, const std::vector<InputField>& inputs,
                         const std::string& name) {
  const std::string structureName(describe(structure).name);
  if (fieldNamed(structure, name) != nullptr)
    return "a result of " + structureName + ", not an input (" + inputNames(inputs) + ")";
  return "unknown field of " + structureName + " (" + inputNames(inputs) + ")";
}

std::vector<InputField> withUnitless(std::vector<InputField> inputs, LengthUnit unitless) {
  for (InputField& input : inputs) input.unitless = unitless;
  return inputs;
}

}  // namespace tolm
