#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/args/UsageError.h"
#include "cli/batch/Batch.h"
#include "cli/batch/BatchRow.h"
#include "cli/batch/CsvReader.h"
#include "cli/output/OutputBuffer.h"
#include "cli/output/OutputValueText.h"

namespace tolm {
namespace {

using Json = nlohmann::ordered_json;

// Reads one line of at most CsvReader::maxRecordBytes into line; false at the end of the input.
// A longer line is passed over and left empty, with tooLong set.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* input = in.rdbuf();
  if (input == nullptr) return false;
  using Traits = std::streambuf::traits_type;
  int c = input->sbumpc();
  if (c == Traits::eof()) return false;
  for (; c != Traits::eof() && c != '\n'; c = input->sbumpc()) {
    if (line.size() < CsvReader::maxRecordBytes)
      line += static_cast<char>(c);
    else
      tooLong = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (tooLong) line.clear();
  return true;
}

InputValue numberOf(const Json& value, ValueKind kind) {
  if (value.is_string()) return readValue(value.get_ref<const std::string&>(), kind);
  if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float()) {
    // Through double, as a typed decimal is read.
    const double wide = value.get<double>();
    return ValueRange(wide, wide, 1, std::nullopt).at(0);
  }
  throw UsageError("not a number");
}

std::optional<std::string> readInputs(const Json& object, const BatchDesigns& batch,
                                      BatchRow& row) {
  std::vector<bool> seen(batch.inputs.size());
  const auto readFrom = [&](const Json& holder) -> std::optional<std::string> {
    for (const auto& [key, value] : holder.items()) {
      const std::optional<std::size_t> input = findInputField(batch.inputs, key);
      if (!input) continue;
      const InputField& field = batch.inputs[*input];
      if (seen[*input]) return "the field " + field.symbol + " is given twice";
      seen[*input] = true;
      try {
        row.inputs()[*input] = numberOf(value, field.kind);
      } catch (const UsageError& error) {
        return field.symbol + "=" + value.dump() + ": " + error.what();
      }
    }
    return std::nullopt;
  };
  if (auto problem = readFrom(object)) return problem;
  const auto inputs = object.find("inputs");
  if (inputs != object.end() && inputs->is_object()) return readFrom(*inputs);
  return std::nullopt;
}

}  // namespace

BatchSummary runJsonBatch(std::istream& in, std::ostream& out, std::ostream& errors,
                          std::string_view program, const BatchDesigns& batch) {
  OutputBuffer buffer(out);
  BatchRow row(errors, program, batch);
  std::string line;
  bool tooLong = false;
  for (std::size_t number = 1; readLine(in, line, tooLong); ++number) {
    if (!tooLong && line.find_first_not_of(" \t") == line.npos) continue;
    row.clear();
    Json object = tooLong ? Json() : Json::parse(line, nullptr, false);
    if (tooLong) {
      row.refuse(number,
                 "a line longer than " + std::to_string(CsvReader::maxRecordBytes) + " bytes");
      object = Json::object();
    } else if (!object.is_object()) {
      row.refuse(number, object.is_discarded() ? "not JSON" : "not a JSON object");
      object = Json::object();
    } else if (const std::optional<std::string> problem = readInputs(object, batch, row)) {
      row.refuse(number, *problem);
    } else {
      row.compute();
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
