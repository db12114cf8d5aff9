#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/args/InputField.h"
#include "cli/args/InputValue.h"
#include "cli/args/Sweep.h"
#include "cli/args/UsageError.h"
#include "cli/args/ValueRange.h"

namespace tolm {

// A refusal that names the argument it is about.
UsageError aboutArgument(std::string_view argument, const UsageError& error);

// One NAME=VALUE argument: the input it sets and its value or range.
struct Assignment {
  std::size_t input;
  ValueRange values;
};

// Reads NAME=VALUE for one of the inputs that is not given yet. Throws UsageError naming the
// argument; for a name that is no input, with the words notAnInput gives for it.
Assignment readAssignment(const std::string& argument, const std::vector<InputField>& inputs,
                          const std::vector<bool>& given,
                          const std::function<std::string(const std::string& name)>& notAnInput);

// The NAME=VALUE arguments of a command: every combination of their values or ranges, each as
// the values of all the inputs in their order (0 for an input not given).
class ArgumentSweep {
 public:
  // Throws UsageError naming the argument it cannot take.
  ArgumentSweep(std::span<const std::string> arguments, const std::vector<InputField>& inputs,
                const std::function<std::string(const std::string& name)>& notAnInput);

  std::size_t count() const { return sweep_.count(); }
  bool given(std::size_t input) const { return given_[input]; }
  // The inputs given a range of more than one value, in the order of the arguments, each with
  // how many values it takes.
  const std::vector<std::pair<std::size_t, std::size_t>>& swept() const { return swept_; }
  void forEach(const std::function<void(const std::vector<InputValue>& inputValues)>& design) const;

 private:
  Sweep sweep_;
  std::vector<std::size_t> sweptInput_;
  std::vector<bool> given_;
  std::vector<std::pair<std::size_t, std::size_t>> swept_;
};

// The NAME=VALUE arguments beside a batch: a value for each input named, nothing for the others.
// Throws UsageError naming the argument it cannot take, a range among them.
std::vector<std::optional<InputValue>> readFixedValues(
    std::span<const std::string> arguments, const std::vector<InputField>& inputs,
    const std::function<std::string(const std::string& name)>& notAnInput);

}  // namespace tolm
