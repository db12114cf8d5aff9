#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/KeyCode.h"
#include "console/LineEditor.h"
#include "tests/harness/KeySequence.h"

namespace tolm {
namespace {

struct Edited {
  LineEditor line;
  int beeps = 0;
};

Edited edit(std::string_view keys) {
  Edited result;
  for (const KeyCode& key : parseKeySequence(keys)) {
    if (applyEditingKey(result.line, key) == KeyEffect::Refused) ++result.beeps;
  }
  return result;
}

struct EditCase {
  const char* keys;
  const char* text;
  std::size_t point;
  EditMode mode;
  int beeps;
};

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << readableBytes(c.keys);
}

constexpr EditMode over = EditMode::Overwrite;
constexpr EditMode ins = EditMode::Insert;

class EditingKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditingKeys, LeaveTextPointAndMode) {
  const EditCase& c = GetParam();
  Edited result = edit(c.keys);
  EXPECT_EQ(result.line.text, c.text);
  EXPECT_EQ(result.line.point, c.point);
  EXPECT_EQ(result.line.mode, c.mode);
  EXPECT_EQ(result.beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditingKeys,
    ::testing::Values(
        EditCase{"123", "123", 3, over, 0},
        // Overwrite replaces, insert inserts; Insert and Ctrl+R switch modes.
        EditCase{"123<Home>9", "923", 1, over, 0}, EditCase{"123<Home><Ins>9", "9123", 1, ins, 0},
        EditCase{"123<Home><C-R>9", "9123", 1, ins, 0}, EditCase{"12<Ins><Ins>", "12", 2, over, 0},
        // Characters 128 to 255 and unlisted control characters are typed like any other.
        EditCase{"<200><C-A>", "\xC8\x01", 2, over, 0},
        // Backspace deletes to the left, at the start of the line the character at the point.
        EditCase{"123<Left><BS>", "13", 1, over, 0}, EditCase{"123<Home><BS>", "23", 0, over, 0},
        EditCase{"<BS>", "", 0, over, 0}, EditCase{"123<Left><Left><Del>", "13", 1, over, 0},
        EditCase{"123<Del>", "123", 3, over, 0},
        // Left stops at the start; Right past the end adds a blank.
        EditCase{"1<Left><Left><29>", "1", 0, over, 0},
        EditCase{"12<Right><28>", "12  ", 4, over, 0},
        EditCase{"12<Left><Right>", "12", 2, over, 0},
        EditCase{"123<Home><End>", "123", 3, over, 0}, EditCase{"123<C-K>", "123", 0, over, 0},
        EditCase{"123<C-K><C-N>", "123", 3, over, 0},
        // Words are runs of letters and digits.
        EditCase{"ab cd,ef<C-Left>", "ab cd,ef", 6, over, 0},
        EditCase{"ab cd,ef<C-Left><C-Left>", "ab cd,ef", 3, over, 0},
        EditCase{"ab cd,ef<C-Left><C-B><C-B><C-B>", "ab cd,ef", 0, over, 0},
        EditCase{"ab cd,ef<Left><C-Left>", "ab cd,ef", 6, over, 0},
        EditCase{"ab cd,ef<Home><C-Right>", "ab cd,ef", 3, over, 0},
        EditCase{"ab cd,ef<Home><C-Right><C-F>", "ab cd,ef", 6, over, 0},
        EditCase{"ab cd,ef<Home><C-Right><C-F><C-F>", "ab cd,ef", 8, over, 0},
        EditCase{"ab.. <Home><C-Right>", "ab.. ", 5, over, 0},
        // Ctrl+End erases to the end; Esc, Ctrl+U and the section-sign key the whole line.
        EditCase{"12345<Left><Left><C-End>", "123", 3, over, 0},
        EditCase{"12345<Home><C-E>", "", 0, over, 0}, EditCase{"123<Left><Esc>", "", 0, over, 0},
        EditCase{"123<C-U>", "", 0, over, 0}, EditCase{"123<21>4", "4", 1, over, 0},
        // Tab types blanks up to the next multiple of 8, in the mode in force.
        EditCase{"<Tab>", "        ", 8, over, 0}, EditCase{"123<Tab>", "123     ", 8, over, 0},
        EditCase{"12345678<Tab>", "12345678        ", 16, over, 0},
        EditCase{"123456789<Home><Tab>", "        9", 8, over, 0},
        EditCase{"12<Home><Ins><Tab>", "        12", 8, ins, 0},
        // Ignored keys leave everything as it was; some of them beep.
        EditCase{"12<F1><F10><F11><F12><C-T>", "12", 2, over, 0},
        EditCase{"12<Up><Down><PgUp><PgDn><C-Home><7><12><30><31>", "12", 2, over, 9}));

// Which keys end insert mode.
struct ModeCase {
  const char* key;
  EditMode mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << readableBytes(c.key);
}

class ModeAfterKey : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeAfterKey, InInsertMode) {
  std::string keys = std::string("12<Left><Ins>") + GetParam().key;
  EXPECT_EQ(edit(keys).line.mode, GetParam().mode) << keys;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeAfterKey,
    ::testing::Values(ModeCase{"<Left>", over}, ModeCase{"<29>", over}, ModeCase{"<Right>", over},
                      ModeCase{"<28>", over}, ModeCase{"<Home>", over}, ModeCase{"<C-K>", over},
                      ModeCase{"<End>", over}, ModeCase{"<C-N>", over}, ModeCase{"<C-Left>", over},
                      ModeCase{"<C-B>", over}, ModeCase{"<C-Right>", over}, ModeCase{"<C-F>", over},
                      ModeCase{"<C-End>", over}, ModeCase{"<C-E>", over}, ModeCase{"<Esc>", over},
                      ModeCase{"<C-U>", over}, ModeCase{"<10>", over}, ModeCase{"<BS>", ins},
                      ModeCase{"<Del>", ins}, ModeCase{"<Tab>", ins}, ModeCase{"7", ins},
                      ModeCase{"<F1>", ins}, ModeCase{"<Up>", ins}));

TEST(LineEditor, EnterFinishesAndCtrlCBreaks) {
  LineEditor line;
  EXPECT_EQ(applyEditingKey(line, characterKey(chr::Enter)), KeyEffect::Finished);
  EXPECT_EQ(applyEditingKey(line, characterKey(chr::CtrlC)), KeyEffect::Break);
}

TEST(LineEditor, HoldsAtMost255Characters) {
  const std::string full(LineEditor::maxLength, '1');
  Edited result = edit(full + "2");
  EXPECT_EQ(result.line.text, full);
  EXPECT_EQ(result.beeps, 1);

  // A full line still takes characters that replace others, and refuses every growth.
  LineEditor line = result.line;
  line.point = 0;
  EXPECT_EQ(applyEditingKey(line, characterKey('7')), KeyEffect::Edited);
  EXPECT_EQ(line.text, "7" + full.substr(1));
  line.mode = EditMode::Insert;
  EXPECT_EQ(applyEditingKey(line, characterKey('7')), KeyEffect::Refused);
  EXPECT_EQ(applyEditingKey(line, characterKey(chr::Tab)), KeyEffect::Refused);
  line.point = line.text.size();
  EXPECT_EQ(applyEditingKey(line, extendedKey(scan::Right)), KeyEffect::Refused);
  EXPECT_EQ(line.text.size(), LineEditor::maxLength);
  EXPECT_EQ(line.point, LineEditor::maxLength);
}

}  // namespace
}  // namespace tolm
