#include <algorithm>
#include <optional>
#include <string>

#include "cli/args/UsageError.h"
#include "cli/batch/Batch.h"
#include "cli/batch/BatchFields.h"
#include "cli/batch/BatchRow.h"
#include "cli/batch/CsvReader.h"
#include "cli/output/CsvField.h"
#include "cli/output/OutputBuffer.h"
#include "cli/output/OutputValueText.h"
#include "structures/ReadableNumber.h"

namespace tolm {
namespace {

// What each column of the input holds.
struct CsvLayout {
  std::vector<std::optional<std::size_t>> inputOfColumn;   // the input field it gives
  std::vector<std::optional<std::size_t>> resultOfColumn;  // the result it is written over with
  std::vector<std::size_t> addedResults;                   // results the input has no column for
};

// The words for a column that stands in for a value given beside the batch.
std::string standsInFor(const InputField& input, float value) {
  return "the column " + input.symbol + " stands in for " + input.symbol + "=" +
         readableNumber(value) + " given beside --batch";
}

CsvLayout readHeader(CsvReader& reader, const BatchDesigns& batch, BatchRow& row) {
  if (!reader.next()) throw UsageError("the input has no header row");
  if (!reader.problem().empty()) throw UsageError("line 1: " + reader.problem());
  const auto refuse = [&](const std::string& words) {
    throw UsageError("line " + std::to_string(reader.line()) + ": " + words);
  };
  const BatchFields fields{batch.inputs, batch.structure, "column"};
  CsvLayout layout;
  std::vector<bool> inputSeen(batch.inputs.size()), resultSeen(batch.results.size());
  std::vector<std::string> unrecognised;
  std::string scratch;
  for (std::size_t column = 0; column < reader.size(); ++column) {
    std::string_view name = reader.text(column, scratch);
    // Blanks around a name, as in "Di, d, N", do not count.
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(' ') + 1));
    std::optional<std::size_t> input = findInputField(batch.inputs, name);
    std::optional<std::size_t> result;
    for (std::size_t r = 0; r < batch.results.size() && !input; ++r)
      if (!batch.results[r].csvName.empty() && name == batch.results[r].csvName) result = r;
    if ((input && inputSeen[*input]) || (result && resultSeen[*result]))
      refuse("the column " + std::string(name) + " is named twice");
    if (!input && !result) {
      if (const std::optional<std::string> problem = fields.caseAlike(name)) refuse(*problem);
      unrecognised.emplace_back(name);
    }
    if (input) inputSeen[*input] = true;
    if (result) resultSeen[*result] = true;
    layout.inputOfColumn.push_back(input);
    layout.resultOfColumn.push_back(result);
  }
  std::vector<bool> supplied = inputSeen;
  for (std::size_t i = 0; i < supplied.size(); ++i)
    supplied[i] = inputSeen[i] || batch.isFixed(i) || batch.isOptional(i);
  if (const std::optional<std::string> problem = fields.missing(supplied, unrecognised))
    refuse(*problem);
  for (std::size_t i = 0; i < supplied.size(); ++i)
    if (inputSeen[i] && batch.isFixed(i))
      row.noteOnce(standsInFor(batch.inputs[i], batch.fixed[i]->stored));
  for (std::size_t r = 0; r < batch.results.size(); ++r)
    if (!resultSeen[r] && !batch.results[r].csvName.empty()) layout.addedResults.push_back(r);
  return layout;
}

// Reads the row's input fields; the words of what is wrong, or nothing.
std::optional<std::string> readInputs(const CsvReader& reader, const CsvLayout& layout,
                                      const BatchDesigns& batch, BatchRow& row) {
  if (!reader.problem().empty()) return reader.problem();
  if (reader.size() != layout.inputOfColumn.size())
    return std::to_string(reader.size()) + " fields where the header has " +
           std::to_string(layout.inputOfColumn.size());
  std::string scratch;
  for (std::size_t column = 0; column < reader.size(); ++column) {
    const std::optional<std::size_t> input = layout.inputOfColumn[column];
    if (!input) continue;
    const InputField& field = batch.inputs[*input];
    const std::string_view text = reader.text(column, scratch);
    if (text.find_first_not_of(" \t") == text.npos) {
      // An optional input's empty cell leaves it out of the row's design.
      if (field.optional) continue;
      return field.symbol + " is empty";
    }
    try {
      row.inputs()[*input] = readInputValue(text, field);
    } catch (const UsageError& error) {
      return field.symbol + "=" + shortened(text) + ": " + error.what();
    }
  }
  return std::nullopt;
}

}  // namespace

BatchSummary runCsvBatch(std::istream& in, std::ostream& out, std::ostream& errors,
                         std::string_view program, const BatchDesigns& batch) {
  // What is computed goes out before the program waits for more.
  OutputBuffer buffer(out);
  CsvReader reader(in, [&] { buffer.flush(); });
  BatchRow row(errors, program, batch);
  const CsvLayout layout = readHeader(reader, batch, row);
  const bool inPlace = std::any_of(layout.resultOfColumn.begin(), layout.resultOfColumn.end(),
                                   [](const auto& result) { return result.has_value(); });
  std::string& text = buffer.text();
  const auto appendAdded = [&](const auto& cell) {
    for (const std::size_t r : layout.addedResults) {
      text += ',';
      cell(r);
    }
    text += '\n';
    buffer.written();
  };
  text += reader.record();
  appendAdded([&](std::size_t r) { appendCsvField(text, batch.results[r].csvName); });

  while (reader.next()) {
    row.clear();
    if (const std::optional<std::string> problem = readInputs(reader, layout, batch, row))
      row.refuse(reader.line(), *problem);
    else
      row.compute(reader.line());
    // A record too long to keep leaves its columns empty.
    const bool kept = reader.size() > 0;
    if (kept && (!inPlace || reader.size() != layout.resultOfColumn.size())) {
      text += reader.record();
    } else {
      for (std::size_t column = 0; column < layout.resultOfColumn.size(); ++column) {
        if (column > 0) text += ',';
        if (const std::optional<std::size_t> result = layout.resultOfColumn[column])
          appendCsvValue(text, row.results()[*result]);
        else if (kept)
          text += reader.raw(column);
      }
    }
    appendAdded([&](std::size_t r) { appendCsvValue(text, row.results()[r]); });
  }
  return row.summary();
}

}  // namespace tolm
