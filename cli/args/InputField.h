#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/ValueReading.h"
#include "structures/FieldTable.h"

namespace tolm {

// A value a design is given, named on the command line, in a CSV header or as a JSON key by its
// symbol ("Di") or by its key ("Di_mm").
struct InputField {
  std::string symbol;
  std::string key;
  ValueKind kind;
  LengthUnit unitless = LengthUnit::Millimetre;  // a length given without a unit is in it
  bool optional = false;                         // a design may leave it out
  // A value named by one of these words, held as its place in the list; none for a number.
  std::vector<std::string> choices = {};
};

// Reads a value of the input: one of its choices, or a number as readValue reads it. Throws
// UsageError for text that is neither.
InputValue readInputValue(std::string_view text, const InputField& input);

// The inputs with lengths given without a unit in unitless.
std::vector<InputField> withUnitless(std::vector<InputField> inputs, LengthUnit unitless);

// The input of a field of the table, keyed as its column is.
InputField inputFieldOf(const FieldDescription& field);

// The index of the field a name names, or nothing.
std::optional<std::size_t> findInputField(const std::vector<InputField>& fields,
                                          std::string_view name);

// The inputs' symbols as a message lists them: "Di, d, N" (not the optional ones).
std::string inputNames(const std::vector<InputField>& inputs);

// The words for a name that is not one of the inputs of the structure: a result of it, or no
// field of it at all.
std::string notAnInputOf(StructureId structure, const std::vector<InputField>& inputs,
                         const std::string& name);

}  // namespace tolm
