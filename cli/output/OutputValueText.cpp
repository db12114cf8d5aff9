#include "cli/output/OutputValueText.h"

#include <string>

#include "cli/output/CsvField.h"
#include "cli/output/NumberOutput.h"

namespace tolm {
namespace {

bool isListIndex(const std::string& key) {
  return !key.empty() && key.find_first_not_of("0123456789") == key.npos;
}

}  // namespace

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
  nlohmann::ordered_json* place = &object;
  for (const std::string& key : column.jsonPath) {
    if (isListIndex(key)) {
      if (!place->is_array()) *place = nlohmann::ordered_json::array();
      const std::size_t index = std::stoul(key);
      while (place->size() <= index) place->push_back(nlohmann::ordered_json::object());
      place = &(*place)[index];
    } else {
      if (!place->is_object()) *place = nlohmann::ordered_json::object();
      place = &(*place)[key];
    }
  }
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
