#include "cli/output/OutputValueText.h"

#include <string>

#include "cli/output/CsvField.h"
#include "cli/output/NumberOutput.h"

namespace tolm {
void appendCsvValue(std::string& out, const OutputValue& value) {
  if (const auto* number = std::get_if<float>(&value)) {
    appendShortest(out, *number);
  } else if (const auto* wide = std::get_if<double>(&value)) {
    appendShortest(out, *wide);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const auto* words = std::get_if<std::string>(&value)) {
    appendCsvField(out, *words);
  }
}

void setJsonValue(nlohmann::ordered_json& object, const OutputColumn& column,
                  const OutputValue& value) {
  if (column.jsonPath.empty() || std::holds_alternative<std::monostate>(value)) return;
  // A key of digits is a place in a list.
  nlohmann::ordered_json::json_pointer pointer;
  for (const std::string& key : column.jsonPath) pointer /= key;
  nlohmann::ordered_json* place = &object[pointer];
  if (const auto* number = std::get_if<float>(&value)) {
    *place = jsonNumber(*number);
  } else if (const auto* wide = std::get_if<double>(&value)) {
    *place = *wide;
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    *place = *flag;
  } else if (const auto* words = std::get_if<std::string>(&value)) {
    *place = *words;
  }
}

}  // namespace tolm
