#include "console/curses/KeyDecoding.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tolm {
namespace {

TEST(KeyDecoding, TerminalKeysGiveThePcCodes) {
  std::map<std::string_view, KeyCode> byCapability;
  for (const CapabilityKey& entry : capabilityKeys()) {
    EXPECT_TRUE(byCapability.emplace(entry.capability, entry.key).second)
        << "listed twice: " << entry.capability;
  }
  struct Case {
    std::string_view capability;
    KeyCode key;
  };
  for (const Case& c :
       {Case{"kf1", extendedKey(59)}, {"kf5", extendedKey(63)},    {"kf6", extendedKey(64)},
        {"kf7", extendedKey(65)},     {"kf10", extendedKey(68)},   {"kf11", extendedKey(133)},
        {"kf12", extendedKey(134)},   {"kcuu1", extendedKey(72)},  {"kcub1", extendedKey(75)},
        {"kcuf1", extendedKey(77)},   {"kcud1", extendedKey(80)},  {"kpp", extendedKey(73)},
        {"knp", extendedKey(81)},     {"khome", extendedKey(71)},  {"kend", extendedKey(79)},
        {"kich1", extendedKey(82)},   {"kdch1", extendedKey(83)},  {"kLFT5", extendedKey(115)},
        {"kRIT5", extendedKey(116)},  {"kEND5", extendedKey(117)}, {"kHOM5", extendedKey(119)},
        {"kbs", characterKey(8)},     {"kent", characterKey(13)}}) {
    ASSERT_TRUE(byCapability.count(c.capability)) << c.capability;
    EXPECT_EQ(byCapability[c.capability], c.key) << c.capability;
  }
}

TEST(KeyDecoding, EachTaughtSequenceBelongsToOneKey) {
  std::set<std::string_view> sequences;
  for (const CapabilityKey& entry : capabilityKeys()) {
    for (std::string_view sequence : entry.xtermSequences) {
      EXPECT_TRUE(sequences.insert(sequence).second) << entry.capability;
      EXPECT_EQ(sequence.front(), '\033');
    }
  }
  EXPECT_TRUE(sequences.count("\033[1;5D"));  // Ctrl+Left, missing from some terminal types
}

TEST(KeyDecoding, CharactersGiveTheirCodes) {
  struct Case {
    char32_t character;
    std::optional<KeyCode> key;
  };
  for (const Case& c : {
           Case{U'\r', characterKey(13)},
           {U'\n', characterKey(10)},  // Ctrl+Enter
           {U'\x7F', characterKey(8)},
           {U'\b', characterKey(8)},
           {U'\t', characterKey(9)},
           {U'\x03', characterKey(3)},   // Ctrl+C in raw mode
           {U'\x15', characterKey(21)},  // Ctrl+U
           {U'\x1B', characterKey(27)},
           {U'\0', extendedKey(3)},
           {U'a', characterKey('a')},
           {U'A', characterKey('A')},
           {U'§', characterKey(21)},
           {U'é', characterKey(130)},
           {U'░', characterKey(176)},
           {U'€', std::nullopt},
           {U'\U0001F600', std::nullopt},
       }) {
    EXPECT_EQ(decodeCharacter(c.character), c.key) << "U+" << std::hex << int(c.character);
  }
}

}  // namespace
}  // namespace tolm
