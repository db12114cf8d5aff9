#include "cli/output/TextLayout.h"

#include "accurate/ClassicComparison.h"
#include "cli/output/LineText.h"
#include "cli/output/Microhenries.h"

namespace tolm {
namespace {

void appendValue(std::string& line, const OutputColumn& column, const OutputValue& value) {
  line += valueText(value);
  if (!column.unit.empty()) line += " " + column.unit;
  if (!column.alsoMicrohenries) return;
  if (const auto* inductance = std::get_if<float>(&value)) line += microhenriesNote(*inductance);
  if (const auto* inductance = std::get_if<double>(&value)) line += microhenriesNote(*inductance);
}

void appendField(std::string& line, const OutputColumn& column, const OutputValue& value) {
  line += column.symbol + " = ";
  appendValue(line, column, value);
}

void appendPart(std::string& line, const std::string& part, std::string_view separator) {
  if (part.empty()) return;
  if (!line.empty()) line += separator;
  line += part;
}

}  // namespace

std::string fieldLine(const std::vector<OutputColumn>& columns, const OutputRecord& record) {
  std::string line, inputs, results, notes, failure, accurate, accurateFailure, classicError,
      electrical;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const OutputValue& value = record[i];
    if (std::holds_alternative<std::monostate>(value)) continue;
    const OutputColumn& column = columns[i];
    switch (column.role) {
      case ColumnRole::Structure:
        line = valueText(value);
        break;
      case ColumnRole::Input:
        if (!inputs.empty()) inputs += ", ";
        appendField(inputs, column, value);
        break;
      case ColumnRole::Result:
        if (!results.empty()) results += ", ";
        appendField(results, column, value);
        break;
      case ColumnRole::Note:
        appendPart(notes, valueText(value), "; ");
        break;
      case ColumnRole::Failure:
        failure = valueText(value);
        break;
      case ColumnRole::Accurate:
        // "L = 1799.1 nH at low frequency, 1790.5 nH at high frequency"
        if (accurate.empty())
          appendField(accurate, column, value);
        else
          appendValue(accurate += ", ", column, value);
        accurate += " " + column.qualifier;
        break;
      case ColumnRole::ClassicError:
        if (const auto* percent = std::get_if<double>(&value))
          classicError =
              column.symbol + " " + accurate::errorPercentText(*percent) + " " + column.unit;
        break;
      case ColumnRole::AccurateFailure:
        accurateFailure = valueText(value);
        break;
      case ColumnRole::Electrical:
        electrical += "\n  " + valueText(value);
        break;
      case ColumnRole::Guarded:
      case ColumnRole::Flag:
      case ColumnRole::Lines:
      case ColumnRole::ErrorLine:
        break;
    }
  }
  line += ": " + inputs + " -> ";
  std::string outcome;
  if (!failure.empty()) {
    outcome = "failed: " + failure;
  } else {
    outcome = results;
    if (!notes.empty()) outcome += " (" + notes + ")";
  }
  if (!accurate.empty()) appendPart(outcome, "accurate: " + accurate, "; ");
  if (!accurateFailure.empty()) appendPart(outcome, "accurate failed: " + accurateFailure, "; ");
  appendPart(outcome, classicError, "; ");
  return line + outcome + electrical;
}

std::string lineBlock(const std::vector<OutputColumn>& columns, const OutputRecord& record) {
  std::string lines;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto* words = std::get_if<std::string>(&record[i]);
    if (columns[i].role != ColumnRole::Lines || words == nullptr) continue;
    if (!lines.empty()) lines += '\n';
    lines += *words;
  }
  return lines;
}

std::string errorLineOf(const std::vector<OutputColumn>& columns, const OutputRecord& record) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (const auto* words = std::get_if<std::string>(&record[i]);
        words != nullptr && columns[i].role == ColumnRole::ErrorLine)
      return *words;
  return lineBlock(columns, record);
}

}  // namespace tolm
