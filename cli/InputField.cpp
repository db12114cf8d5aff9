#include "cli/InputField.h"

#include "cli/OutputColumn.h"

namespace tolm {

// The wire's diameter is d in every structure, and it may also be given as a gauge; an inductance
// (the target of a design) may be given in nH, uH or mH.
InputField inputFieldOf(const FieldDescription& field) {
  const ValueKind kind = field.unit.empty()    ? ValueKind::Number
                         : field.unit == "nH"  ? ValueKind::Inductance
                         : field.symbol == "d" ? ValueKind::WireDiameter
                                               : ValueKind::Length;
  return {std::string(field.symbol), fieldKey(std::string(field.symbol), std::string(field.unit)),
          kind};
}

std::optional<std::size_t> findInputField(const std::vector<InputField>& fields,
                                          std::string_view name) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (name == fields[i].symbol || name == fields[i].key) return i;
  return std::nullopt;
}

std::vector<InputField> withUnitless(std::vector<InputField> inputs, LengthUnit unitless) {
  for (InputField& input : inputs) input.unitless = unitless;
  return inputs;
}

}  // namespace tolm
