#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/batch/CsvReader.h"
#include "cli/output/CsvField.h"

namespace tolm {
namespace {

struct Record {
  std::size_t line;
  std::vector<std::string> texts;
  std::string raw;
  std::string problem;

  bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& record) {
  out << "line " << record.line << " [";
  for (const auto& text : record.texts) out << '<' << text << '>';
  return out << "] raw <" << record.raw << "> problem <" << record.problem << '>';
}

std::vector<Record> readAll(const std::string& csv) {
  std::istringstream in(csv);
  CsvReader reader(in);
  std::vector<Record> records;
  std::string scratch;
  while (reader.next()) {
    Record record{reader.line(), {}, std::string(reader.record()), reader.problem()};
    for (std::size_t i = 0; i < reader.size(); ++i)
      record.texts.emplace_back(reader.text(i, scratch));
    records.push_back(record);
  }
  return records;
}

TEST(CsvReader, FieldsQuotesAndLineEnds) {
  const std::vector<Record> expected = {
      {1, {"a", "b", ""}, "a,b,", ""},
      {2, {"x, y", "say \"hi\"", ""}, R"("x, y","say ""hi""","")", ""},
      {3, {"two\nlines", "1"}, "\"two\nlines\",1", ""},
      {7, {"crlf", "2"}, "crlf,2", ""},
      {8, {"last"}, "last", ""},
  };
  EXPECT_EQ(
      readAll("a,b,\n\"x, y\",\"say \"\"hi\"\"\",\"\"\n\"two\nlines\",1\n\n\r\ncrlf,2\r\nlast"),
      expected);
  EXPECT_EQ(readAll("\xEF\xBB\xBF"
                    "Di,N\n"),
            (std::vector<Record>{{1, {"Di", "N"}, "Di,N", ""}}));
  EXPECT_TRUE(readAll("\xEF\xBB\xBF").empty());
  EXPECT_TRUE(readAll("").empty());
  EXPECT_TRUE(readAll("\n\n").empty());
}

TEST(CsvReader, NamesBadQuotesAndGoesOnAtTheNextRecord) {
  const std::vector<Record> expected = {
      {1, {"ab\"c", "1"}, "\"ab\"c,1", "text after a closing quote"},
      {2, {"ok"}, "ok", ""},
      {3, {"open\nto the end\n"}, "\"open\nto the end\n", "a quoted field is not closed"},
  };
  EXPECT_EQ(readAll("\"ab\"c,1\nok\n\"open\nto the end\n"), expected);
}

TEST(CsvReader, RecordsAcrossBlocks) {
  const std::string wide(200'000, 'w');
  std::string csv;
  for (int i = 0; i < 5; ++i) csv += "\"" + wide + "\"," + std::to_string(i) + "\n";
  const std::vector<Record> records = readAll(csv);
  ASSERT_EQ(records.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(records[i].texts, (std::vector<std::string>{wide, std::to_string(i)}));
    EXPECT_EQ(records[i].line, i + 1);
  }
}

// A record over the limit, plain or quoted across lines, is passed over to its end; the reading
// goes on with the right line numbers.
TEST(CsvReader, PassesOverARecordLongerThanTheLimit) {
  const std::string tooLong = "a record longer than 1048576 bytes";
  const std::string huge(CsvReader::maxRecordBytes + 1, 'x');
  const std::string quoted = "\"" + std::string(CsvReader::maxRecordBytes / 2, 'q') + "\n,\"\"" +
                             std::string(CsvReader::maxRecordBytes / 2, 'q') + "\",z";
  const std::vector<Record> expected = {
      {1, {"ok"}, "ok", ""}, {2, {}, "", tooLong},    {3, {"after"}, "after", ""},
      {4, {}, "", tooLong},  {6, {"end"}, "end", ""},
  };
  EXPECT_EQ(readAll("ok\n" + huge + "\nafter\n" + quoted + "\nend\n"), expected);
  EXPECT_EQ(readAll(huge), (std::vector<Record>{{1, {}, "", tooLong}}));
}

// Before any read that could wait, the reader says so: once a block, and at the end.
TEST(CsvReader, SaysBeforeItCouldWaitForInput) {
  std::istringstream in("a\nb\n");
  int waits = 0;
  CsvReader reader(in, [&] { ++waits; });
  ASSERT_TRUE(reader.next());
  ASSERT_TRUE(reader.next());
  EXPECT_FALSE(reader.next());
  EXPECT_EQ(waits, 1);
}

TEST(AppendCsvField, QuotesOnlyWhatNeedsIt) {
  std::string out;
  for (const char* text : {"plain", "a,b", "say \"hi\"", "two\nlines", ""}) {
    appendCsvField(out, text);
    out += '|';
  }
  EXPECT_EQ(out, "plain|\"a,b\"|\"say \"\"hi\"\"\"|\"two\nlines\"||");
}

}  // namespace
}  // namespace tolm
