#include "console/KeyCode.h"
#include "tests/harness/KeySequence.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tolm {
namespace {

struct ParseCase {
  std::string_view text;
  std::vector<KeyCode> keys;
};

TEST(ParseKeySequence, ReadsPlainCharactersAndNamedKeys) {
  const ParseCase cases[] = {
      {"", {}},
      {"2s12.5<Enter>",
       {characterKey('2'), characterKey('s'), characterKey('1'), characterKey('2'),
        characterKey('.'), characterKey('5'), characterKey('\r')}},
      {"<F1><PgDn><Esc>",
       {extendedKey(scan::F1), extendedKey(scan::PageDown), characterKey(chr::Escape)}},
      {"<C-U><21>", {characterKey(21), characterKey(21)}},
      {"<lt>>", {characterKey('<'), characterKey('>')}},
      {"a b", {characterKey('a'), characterKey(' '), characterKey('b')}},
      {"<space><f7><c-left>",
       {characterKey(' '), extendedKey(scan::F7), extendedKey(scan::CtrlLeft)}},
      {"<C-Left><C-L>", {extendedKey(scan::CtrlLeft), characterKey(12)}},
      {"<0><255><0,72>", {characterKey(0), characterKey(255), extendedKey(scan::Up)}},
      {"<BS><Tab><Del><Ins>",
       {characterKey(8), characterKey(9), extendedKey(scan::Delete), extendedKey(scan::Insert)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseKeySequence(c.text), c.keys) << c.text;
  }
}

TEST(ParseKeySequence, RefusesWhatItCannotRead) {
  for (const std::string_view text :
       {"<", "ab<F1", "<F13>", "<>", "<256>", "<-1>", "<0,256>", "<1,59>", "<0,>", "<C-1>"}) {
    EXPECT_THROW(parseKeySequence(text), std::invalid_argument) << text;
  }
}

TEST(DescribeKey, NamesKeysReadably) {
  EXPECT_EQ(describeKey(extendedKey(scan::F1)), "<F1>");
  EXPECT_EQ(describeKey(characterKey('a')), "a");
  EXPECT_EQ(describeKey(characterKey(' ')), "<Space>");
  EXPECT_EQ(describeKey(characterKey('<')), "<lt>");
  EXPECT_EQ(describeKey(characterKey(8)), "<BS>");
  EXPECT_EQ(describeKey(characterKey(21)), "<C-U>");
  EXPECT_EQ(describeKey(characterKey(200)), "<200>");
  EXPECT_EQ(describeKey(extendedKey(1)), "<0,1>");
  EXPECT_EQ(describeKey(KeyCode{}), "");
}

TEST(DescribeKey, IsReadBackAsTheSameKeyForEveryCode) {
  for (int code = 0; code < 256; ++code) {
    for (const KeyCode& key : {characterKey(static_cast<unsigned char>(code)),
                               extendedKey(static_cast<unsigned char>(code))}) {
      const auto described = describeKey(key);
      EXPECT_EQ(parseKeySequence(described), std::vector<KeyCode>{key}) << described;
    }
  }
}

// Terminal output and key scripts alike: the text reads back as the same bytes, one key each.
TEST(ReadableBytes, ShowsControlsByNameAndReadsBackAsTheSameBytes) {
  const std::string bytes = "\x1b[1;5H <a>\r\x15\xc8";
  EXPECT_EQ(readableBytes(bytes), "<Esc>[1;5H <lt>a><Enter><C-U><200>");
  std::string readBack;
  for (const KeyCode& key : parseKeySequence(readableBytes(bytes))) readBack += key.bytes();
  EXPECT_EQ(readBack, bytes);
}

}  // namespace
}  // namespace tolm
