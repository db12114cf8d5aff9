#include "tests/harness/KeySequence.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace tolm {

namespace {

struct NamedKey {
  std::string_view name;
  KeyCode key;
};

// Looked up in this order by describeKey, so the first name of a code is the one it shows.
const std::vector<NamedKey>& namedKeys() {
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> list = {
        {"Enter", characterKey(chr::Enter)},
        {"Esc", characterKey(chr::Escape)},
        {"Tab", characterKey(chr::Tab)},
        {"BS", characterKey(chr::Backspace)},
        {"Space", characterKey(chr::Space)},
        {"lt", characterKey('<')},
        {"F1", extendedKey(scan::F1)},
        {"F2", extendedKey(scan::F2)},
        {"F3", extendedKey(scan::F3)},
        {"F4", extendedKey(scan::F4)},
        {"F5", extendedKey(scan::F5)},
        {"F6", extendedKey(scan::F6)},
        {"F7", extendedKey(scan::F7)},
        {"F8", extendedKey(scan::F8)},
        {"F9", extendedKey(scan::F9)},
        {"F10", extendedKey(scan::F10)},
        {"F11", extendedKey(scan::F11)},
        {"F12", extendedKey(scan::F12)},
        {"Up", extendedKey(scan::Up)},
        {"Down", extendedKey(scan::Down)},
        {"Left", extendedKey(scan::Left)},
        {"Right", extendedKey(scan::Right)},
        {"PgUp", extendedKey(scan::PageUp)},
        {"PgDn", extendedKey(scan::PageDown)},
        {"Home", extendedKey(scan::Home)},
        {"End", extendedKey(scan::End)},
        {"Ins", extendedKey(scan::Insert)},
        {"Del", extendedKey(scan::Delete)},
        {"C-Left", extendedKey(scan::CtrlLeft)},
        {"C-Right", extendedKey(scan::CtrlRight)},
        {"C-End", extendedKey(scan::CtrlEnd)},
        {"C-Home", extendedKey(scan::CtrlHome)},
        {"C-PgUp", extendedKey(scan::CtrlPageUp)},
        {"C-PgDn", extendedKey(scan::CtrlPageDown)},
    };
    static const std::string ctrlNames[26] = {
        "C-A", "C-B", "C-C", "C-D", "C-E", "C-F", "C-G", "C-H", "C-I", "C-J", "C-K", "C-L", "C-M",
        "C-N", "C-O", "C-P", "C-Q", "C-R", "C-S", "C-T", "C-U", "C-V", "C-W", "C-X", "C-Y", "C-Z"};
    for (int letter = 0; letter < 26; ++letter) {
      list.push_back({ctrlNames[letter], characterKey(static_cast<unsigned char>(letter + 1))});
    }
    return list;
  }();
  return keys;
}

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A decimal code from 0 to 255, or -1.
int decimalCode(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return -1;
  return value >= 0 && value <= 255 ? value : -1;
}

KeyCode namedKey(std::string_view name) {
  for (const auto& named : namedKeys()) {
    if (sameName(named.name, name)) return named.key;
  }
  // "<21>" is a character code; "<0,59>" character 0 followed by a scan code.
  if (const auto comma = name.find(','); comma != std::string_view::npos) {
    if (decimalCode(name.substr(0, comma)) == 0) {
      const int scanCode = decimalCode(name.substr(comma + 1));
      if (scanCode >= 0) return extendedKey(static_cast<unsigned char>(scanCode));
    }
  } else if (const int code = decimalCode(name); code >= 0) {
    return characterKey(static_cast<unsigned char>(code));
  }
  throw std::invalid_argument("unknown key name <" + std::string(name) + ">");
}

}  // namespace

std::vector<KeyCode> parseKeySequence(std::string_view text) {
  std::vector<KeyCode> keys;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '<') {
      keys.push_back(characterKey(static_cast<unsigned char>(text[at])));
      ++at;
      continue;
    }
    const auto close = text.find('>', at + 1);
    if (close == std::string_view::npos) {
      throw std::invalid_argument("unterminated key name in \"" + std::string(text) + "\"");
    }
    keys.push_back(namedKey(text.substr(at + 1, close - at - 1)));
    at = close + 1;
  }
  return keys;
}

std::string describeKey(const KeyCode& key) {
  for (const auto& named : namedKeys()) {
    if (named.key == key) return "<" + std::string(named.name) + ">";
  }
  if (isExtended(key)) return "<0," + std::to_string(lastCharacter(key)) + ">";
  std::string text;
  for (const char c : key.bytes()) {
    const auto code = static_cast<unsigned char>(c);
    const KeyCode single = characterKey(code);
    const auto named = std::find_if(namedKeys().begin(), namedKeys().end(),
                                    [&](const NamedKey& n) { return n.key == single; });
    if (named != namedKeys().end()) {
      text += "<" + std::string(named->name) + ">";
    } else if (code > 32 && code < 127) {
      text.push_back(c);
    } else {
      text += "<" + std::to_string(code) + ">";
    }
  }
  return text;
}

std::string readableBytes(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code < 127 && c != '<') {
      text.push_back(c);
    } else {
      text += describeKey(characterKey(code));
    }
  }
  return text;
}

}  // namespace tolm
