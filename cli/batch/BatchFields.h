#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/InputField.h"

namespace tolm {

// Checks of the names a batch gives its values by: a CSV header's columns or a JSON line's keys
// (noun says which, "column" or "key"), against the input fields of a structure (its command
// name, "coil1").
struct BatchFields {
  const std::vector<InputField>& inputs;
  std::string_view structure;
  std::string_view noun;

  // Why a name that is a field's but for case cannot stand ("column `DI` is not a field of
  // coil1; did you mean `Di`?"), or nothing.
  std::optional<std::string> caseAlike(std::string_view name) const;

  // Why the names leave inputs without a value: those not supplied (by a name or a value beside
  // the batch), and the names that are no field with the field each may have meant. Nothing when
  // every input is supplied.
  std::optional<std::string> missing(const std::vector<bool>& supplied,
                                     const std::vector<std::string>& unrecognised) const;
};

}  // namespace tolm
