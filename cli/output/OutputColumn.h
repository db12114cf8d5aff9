#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tolm {

// What a column of a command's output holds, which decides its place on a text line.
enum class ColumnRole {
  Structure,  // the structure's name, as the screen titles it
  Input,      // a value given
  Result,     // a value computed
  Guarded,    // true when a guard value stands in for an input
  Note,       // words for the text line only, such as which fields hold the guard value
  Failure,    // the failure in words, in place of the results
  // Beside the classic results, the accurate methods':
  Accurate,         // a value they computed
  ClassicError,     // the classic result's error in percent of theirs
  Flag,             // true or false in CSV and JSON; a note says it on the text line
  AccurateFailure,  // why they give no value, in words
  Lines,            // whole lines of words, for the text format only
  Electrical,       // a line of words below the design's text line, for the text format only
  ErrorLine,        // the one line a failure is named by on the error stream, in text only
};

// One column of the output: the same list drives the text line, the CSV header and the JSON keys,
// so a command adds a column in one place and every format shows it.
struct OutputColumn {
  ColumnRole role;
  std::string symbol;   // on a text line: "Di"
  std::string unit;     // on a text line: "mm", "nH"; none for a plain number
  std::string csvName;  // the CSV header ("Di_mm"); empty: not in CSV
  // The JSON keys down to it ({"inputs", "Di_mm"}); empty: not in JSON.
  std::vector<std::string> jsonPath;
  bool alsoMicrohenries = false;  // on a text line, an inductance also in µH (Microhenries.h)
  std::string qualifier = {};     // on a text line, after the value: "at low frequency"
};

// A value of a column: nothing (a result of a failed design), a stored single-precision value, a
// double-precision one, a flag or words.
using OutputValue = std::variant<std::monostate, float, double, bool, std::string>;

// One design's values, one for each column in the same order.
using OutputRecord = std::vector<OutputValue>;

// The key of a field in CSV and JSON: its symbol, and its unit after an underscore ("Di_mm").
std::string fieldKey(const std::string& symbol, const std::string& unit);

// A field's column: its key is the CSV header and sits in the JSON object named by group.
OutputColumn fieldColumn(ColumnRole role, const std::string& symbol, const std::string& unit,
                         const std::string& group);

}  // namespace tolm
