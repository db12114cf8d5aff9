#include "cli/args/ArgumentSweep.h"

#include <optional>

#include "cli/args/ValueReading.h"

namespace tolm {

UsageError aboutArgument(std::string_view argument, const UsageError& error) {
  return UsageError(std::string(argument) + ": " + error.what());
}

Assignment readAssignment(const std::string& argument, const std::vector<InputField>& inputs,
                          const std::vector<bool>& given,
                          const std::function<std::string(const std::string& name)>& notAnInput) {
  try {
    const auto equals = argument.find('=');
    if (equals == argument.npos) throw UsageError("not NAME=VALUE");
    const std::string name = argument.substr(0, equals);
    const std::optional<std::size_t> input = findInputField(inputs, name);
    if (!input) throw UsageError(notAnInput(name));
    if (given[*input]) throw UsageError(name + " is given twice");
    return {*input, readValueOrRange(std::string_view(argument).substr(equals + 1),
                                     inputs[*input].kind, inputs[*input].unitless)};
  } catch (const UsageError& error) {
    throw aboutArgument(argument, error);
  }
}

ArgumentSweep::ArgumentSweep(std::span<const std::string> arguments,
                             const std::vector<InputField>& inputs,
                             const std::function<std::string(const std::string& name)>& notAnInput)
    : given_(inputs.size()) {
  for (const std::string& argument : arguments) {
    const Assignment assignment = readAssignment(argument, inputs, given_, notAnInput);
    given_[assignment.input] = true;
    try {
      sweep_.add(assignment.values);
    } catch (const UsageError& error) {
      throw aboutArgument(argument, error);
    }
    sweptInput_.push_back(assignment.input);
    if (assignment.values.count() > 1)
      swept_.emplace_back(assignment.input, assignment.values.count());
  }
}

void ArgumentSweep::forEach(
    const std::function<void(const std::vector<InputValue>& inputValues)>& design) const {
  std::vector<InputValue> inputValues(given_.size(), InputValue{0, 0, false});
  sweep_.forEach([&](const std::vector<InputValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) inputValues[sweptInput_[i]] = values[i];
    design(inputValues);
  });
}

std::vector<std::optional<InputValue>> readFixedValues(
    std::span<const std::string> arguments, const std::vector<InputField>& inputs,
    const std::function<std::string(const std::string& name)>& notAnInput) {
  std::vector<std::optional<InputValue>> fixed(inputs.size());
  std::vector<bool> given(inputs.size());
  for (const std::string& argument : arguments) {
    const Assignment assignment = readAssignment(argument, inputs, given, notAnInput);
    if (assignment.values.count() != 1)
      throw aboutArgument(argument, UsageError("a value beside --batch is one value, not a range"));
    given[assignment.input] = true;
    fixed[assignment.input] = assignment.values.at(0);
  }
  return fixed;
}

}  // namespace tolm
