#include "cli/RecordWriter.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "accurate/ClassicComparison.h"
#include "cli/CsvReader.h"
#include "cli/OutputBuffer.h"
#include "cli/OutputValueText.h"
#include "cli/ReadableText.h"
#include "formulas/SinglePrecision.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

// A double beyond the single-precision range keeps its own exponent.
std::string wideText(double value) {
  if (std::fabs(value) < std::numeric_limits<float>::max())
    return freeNumberText(static_cast<float>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", value);
  return text;
}

std::string valueText(const OutputValue& value) {
  if (const auto* number = std::get_if<float>(&value)) return freeNumberText(*number);
  if (const auto* wide = std::get_if<double>(&value)) return wideText(*wide);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  if (const auto* words = std::get_if<std::string>(&value)) return *words;
  return {};
}

void appendValue(std::string& line, const OutputColumn& column, const OutputValue& value) {
  line += valueText(value);
  if (!column.unit.empty()) line += " " + column.unit;
  if (!column.alsoMicrohenries) return;
  if (const auto* inductance = std::get_if<float>(&value); inductance && *inductance > 1000.0f)
    line += " (" + freeNumberText(storeSingle(double{*inductance} / 1000.0f)) + " µH)";
  if (const auto* inductance = std::get_if<double>(&value); inductance && *inductance > 1000.0)
    line += " (" + wideText(*inductance / 1000.0) + " µH)";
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

// Each format appends a record's line; the lines go out in large blocks.
class LineWriter : public RecordWriter {
 public:
  LineWriter(std::ostream& out, std::vector<OutputColumn> columns)
      : buffer_(out), columns_(std::move(columns)) {}
  void write(const OutputRecord& record) final {
    appendLine(buffer_.text(), record);
    buffer_.text() += '\n';
    buffer_.written();
  }
  void flush() final { buffer_.flush(); }

 protected:
  virtual void appendLine(std::string& text, const OutputRecord& record) const = 0;

  OutputBuffer buffer_;
  std::vector<OutputColumn> columns_;
};

class TextLineWriter : public LineWriter {
 public:
  using LineWriter::LineWriter;

 private:
  void appendLine(std::string& text, const OutputRecord& record) const override {
    text += designLine(columns_, record);
  }
};

// A readable block a design, a blank line between two.
class TextBlockWriter : public RecordWriter {
 public:
  TextBlockWriter(std::ostream& out, std::vector<OutputColumn> columns)
      : buffer_(out), columns_(std::move(columns)) {}
  void write(const OutputRecord& record) final {
    if (!first_) buffer_.text() += '\n';
    first_ = false;
    buffer_.text() += designBlock(columns_, record);
    buffer_.written();
  }
  void flush() final { buffer_.flush(); }

 private:
  OutputBuffer buffer_;
  std::vector<OutputColumn> columns_;
  bool first_ = true;
};

class JsonLinesWriter : public LineWriter {
 public:
  using LineWriter::LineWriter;

 private:
  void appendLine(std::string& text, const OutputRecord& record) const override {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < columns_.size(); ++i) setJsonValue(object, columns_[i], record[i]);
    text += object.dump();
  }
};

class CsvWriter : public LineWriter {
 public:
  CsvWriter(std::ostream& out, std::vector<OutputColumn> columns)
      : LineWriter(out, std::move(columns)) {
    std::string& text = buffer_.text();
    bool first = true;
    for (const OutputColumn& column : columns_) {
      if (column.csvName.empty()) continue;
      if (!first) text += ',';
      first = false;
      appendCsvField(text, column.csvName);
    }
    text += '\n';
  }

 private:
  void appendLine(std::string& text, const OutputRecord& record) const override {
    bool first = true;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].csvName.empty()) continue;
      if (!first) text += ',';
      first = false;
      appendCsvValue(text, record[i]);
    }
  }
};

}  // namespace

std::string designLine(const std::vector<OutputColumn>& columns, const OutputRecord& record) {
  std::string line, inputs, results, notes, failure, accurate, accurateFailure, classicError;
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
      case ColumnRole::Guarded:
      case ColumnRole::Flag:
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
  return line + outcome;
}

std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out,
                                               std::vector<OutputColumn> columns) {
  switch (format) {
    case OutputFormat::Json:
      return std::make_unique<JsonLinesWriter>(out, std::move(columns));
    case OutputFormat::Csv:
      return std::make_unique<CsvWriter>(out, std::move(columns));
    case OutputFormat::TextLine:
      return std::make_unique<TextLineWriter>(out, std::move(columns));
    case OutputFormat::Text:
      break;
  }
  return std::make_unique<TextBlockWriter>(out, std::move(columns));
}

}  // namespace tolm
