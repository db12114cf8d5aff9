#include "cli/output/RecordWriter.h"

#include <nlohmann/json.hpp>

#include "cli/output/CsvField.h"
#include "cli/output/OutputBuffer.h"
#include "cli/output/OutputValueText.h"

namespace tolm {
namespace {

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

// A readable block, or a record's line; blocks are set apart by a blank line.
class TextWriter : public LineWriter {
 public:
  TextWriter(std::ostream& out, std::vector<OutputColumn> columns, TextLayout layout, bool blocks)
      : LineWriter(out, std::move(columns)), layout_(layout), blocks_(blocks) {}

 private:
  void appendLine(std::string& text, const OutputRecord& record) const override {
    if (blocks_ && written_) text += '\n';
    written_ = true;
    text += layout_(columns_, record);
  }
  TextLayout layout_;
  bool blocks_;
  mutable bool written_ = false;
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

std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out,
                                               std::vector<OutputColumn> columns,
                                               TextLayout layout) {
  switch (format) {
    case OutputFormat::Json:
      return std::make_unique<JsonLinesWriter>(out, std::move(columns));
    case OutputFormat::Csv:
      return std::make_unique<CsvWriter>(out, std::move(columns));
    case OutputFormat::Text:
    case OutputFormat::TextLine:
      break;
  }
  return std::make_unique<TextWriter>(out, std::move(columns), layout,
                                      format == OutputFormat::Text);
}

}  // namespace tolm
