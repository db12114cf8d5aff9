#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/args/UsageError.h"
#include "cli/batch/Batch.h"
#include "cli/batch/BatchFields.h"
#include "cli/batch/BatchRow.h"
#include "cli/batch/CsvReader.h"
#include "cli/output/OutputBuffer.h"
#include "cli/output/OutputValueText.h"
#include "structures/ReadableNumber.h"

namespace tolm {
namespace {

using Json = nlohmann::ordered_json;

// Deeper nesting than any design needs; the parser keeps a stack as deep as the line's.
constexpr std::size_t deepestNesting = 64;

// Reads one line of at most CsvReader::maxRecordBytes into line; false at the end of the input.
// A longer line is passed over and left empty, with tooLong set. beforeWait is called whenever
// the next character could keep it waiting.
bool readLine(std::istream& in, std::string& line, bool& tooLong,
              const std::function<void()>& beforeWait) {
  line.clear();
  tooLong = false;
  std::streambuf* input = in.rdbuf();
  if (input == nullptr) return false;
  using Traits = std::streambuf::traits_type;
  const auto nextCharacter = [&] {
    if (input->in_avail() <= 0) beforeWait();
    return input->sbumpc();
  };
  int c = nextCharacter();
  if (c == Traits::eof()) return false;
  for (; c != Traits::eof() && c != '\n'; c = nextCharacter()) {
    if (line.size() < CsvReader::maxRecordBytes)
      line += static_cast<char>(c);
    else
      tooLong = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (tooLong) line.clear();
  return true;
}

// Whether arrays and objects nest deeper than deepestNesting, brackets in strings not counted.
bool nestsTooDeep(std::string_view line) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepestNesting) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// Parses a line as JSON; the words of what is wrong with it, or nothing. A key given twice in
// one object is wrong, as a field given twice on the command line is.
std::optional<std::string> parseLine(const std::string& line, Json& object) {
  if (nestsTooDeep(line)) return "nested deeper than " + std::to_string(deepestNesting) + " levels";
  std::vector<std::vector<std::string>> keysOfObjects;
  std::optional<std::string> twice;
  const Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) {
      keysOfObjects.emplace_back();
    } else if (event == Json::parse_event_t::object_end) {
      keysOfObjects.pop_back();
    } else if (event == Json::parse_event_t::key && !keysOfObjects.empty()) {
      std::vector<std::string>& keys = keysOfObjects.back();
      const std::string& key = parsed.get_ref<const std::string&>();
      if (!twice && std::find(keys.begin(), keys.end(), key) != keys.end())
        twice = "the key " + shortened(Json(key).dump()) + " is given twice";
      keys.push_back(key);
    }
    return true;
  };
  object = Json::parse(line, noteKeys, false);
  if (object.is_discarded()) return "not JSON";
  if (twice) return twice;
  if (!object.is_object()) return "not a JSON object";
  return std::nullopt;
}

InputValue numberOf(const Json& value, const InputField& field) {
  if (value.is_string()) return readInputValue(value.get_ref<const std::string&>(), field);
  if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float()) {
    // Through double, as a typed decimal is read.
    const double wide = value.get<double>();
    const bool length = field.kind == ValueKind::Length || field.kind == ValueKind::WireDiameter;
    std::optional<FieldUnit> unit;
    if (length && field.unitless != LengthUnit::Millimetre) unit = field.unitless;
    return ValueRange(wide, wide, 1, unit).at(0);
  }
  throw UsageError("not a number");
}

std::optional<std::string> readInputs(const Json& object, const BatchDesigns& batch,
                                      BatchRow& row) {
  const BatchFields fields{batch.inputs, batch.structure, "key"};
  std::vector<bool> seen(batch.inputs.size());
  std::vector<std::string> unrecognised;
  const auto readFrom = [&](const Json& holder, bool top) -> std::optional<std::string> {
    for (const auto& item : holder.items()) {
      const std::string& key = item.key();
      const Json& value = item.value();
      const std::optional<std::size_t> input = findInputField(batch.inputs, key);
      if (!input) {
        if (std::optional<std::string> problem = fields.caseAlike(key)) return problem;
        const bool written = std::any_of(
            batch.results.begin(), batch.results.end(), [&](const OutputColumn& column) {
              return !column.jsonPath.empty() && column.jsonPath.front() == key;
            });
        if (!written && !(top && key == "inputs")) unrecognised.push_back(key);
        continue;
      }
      const InputField& field = batch.inputs[*input];
      if (seen[*input]) return "the field " + field.symbol + " is given twice";
      seen[*input] = true;
      try {
        row.inputs()[*input] = numberOf(value, field);
      } catch (const UsageError& error) {
        return field.symbol + "=" + shortened(value.dump()) + ": " + error.what();
      }
    }
    return std::nullopt;
  };
  if (auto problem = readFrom(object, true)) return problem;
  const auto inputs = object.find("inputs");
  if (inputs != object.end() && inputs->is_object())
    if (auto problem = readFrom(*inputs, false)) return problem;
  std::vector<bool> supplied = seen;
  for (std::size_t i = 0; i < supplied.size(); ++i)
    supplied[i] = seen[i] || batch.isFixed(i) || batch.isOptional(i);
  if (auto problem = fields.missing(supplied, unrecognised)) return problem;
  for (std::size_t i = 0; i < supplied.size(); ++i)
    if (seen[i] && batch.isFixed(i))
      row.noteOnce("the key " + batch.inputs[i].symbol + " stands in for " +
                   batch.inputs[i].symbol + "=" + readableNumber(batch.fixed[i]->stored) +
                   " given beside --batch");
  return std::nullopt;
}

}  // namespace

BatchSummary runJsonBatch(std::istream& in, std::ostream& out, std::ostream& errors,
                          std::string_view program, const BatchDesigns& batch) {
  OutputBuffer buffer(out);
  // What is computed goes out before the program waits for more.
  const std::function<void()> beforeWait = [&] { buffer.flush(); };
  BatchRow row(errors, program, batch);
  std::string line;
  bool tooLong = false;
  for (std::size_t number = 1; readLine(in, line, tooLong, beforeWait); ++number) {
    // A spreadsheet's UTF-8 text may start with a byte-order mark.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (!tooLong && line.find_first_not_of(" \t") == line.npos) continue;
    row.clear();
    Json object;
    if (tooLong) {
      row.refuse(number,
                 "a line longer than " + std::to_string(CsvReader::maxRecordBytes) + " bytes");
      object = Json::object();
    } else if (const std::optional<std::string> problem = parseLine(line, object)) {
      row.refuse(number, *problem);
      object = Json::object();
    } else if (const std::optional<std::string> problem = readInputs(object, batch, row)) {
      row.refuse(number, *problem);
    } else {
      row.compute(number);
    }
    // What an earlier run wrote there goes; this run's results take its place.
    for (const OutputColumn& column : batch.results)
      if (!column.jsonPath.empty()) object.erase(column.jsonPath.front());
    for (std::size_t r = 0; r < batch.results.size(); ++r)
      setJsonValue(object, batch.results[r], row.results()[r]);
    buffer.text() += object.dump(-1, ' ', false, Json::error_handler_t::replace);
    buffer.text() += '\n';
    buffer.written();
  }
  return row.summary();
}

}  // namespace tolm
