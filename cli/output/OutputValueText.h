#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "cli/output/OutputColumn.h"

namespace tolm {

// Appends a value as one CSV field: numbers in their shortest text, flags as true or false,
// nothing as an empty field.
void appendCsvValue(std::string& out, const OutputValue& value);

// Sets the value at the column's JSON path, making the objects on the way; nothing is not set.
void setJsonValue(nlohmann::ordered_json& object, const OutputColumn& column,
                  const OutputValue& value);

}  // namespace tolm
