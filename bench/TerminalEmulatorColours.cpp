#include <algorithm>
#include <string>

#include "bench/SequenceFields.h"
#include "bench/TerminalEmulator.h"

// The colour side of the emulation: the palette, what a cell shows, and the sequences that set
// colours.
namespace tolm::bench {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One component of an X colour value (rgb:RR/GG/BB), 1 to 4 hex digits, scaled to 0..255.
bool readComponent(std::string_view text, std::uint32_t& value) {
  if (text.empty() || text.size() > 4) return false;
  std::uint32_t number = 0;
  for (char c : text) {
    int digit = hexValue(c);
    if (digit < 0) return false;
    number = number * 16 + static_cast<std::uint32_t>(digit);
  }
  std::uint32_t most = (1u << (4 * text.size())) - 1;
  value = (number * 255 + most / 2) / most;
  return true;
}

bool readColourSpecification(std::string_view text, std::uint32_t& rgb) {
  std::uint32_t red = 0, green = 0, blue = 0;
  if (text.substr(0, 4) == "rgb:") {
    text.remove_prefix(4);
    std::size_t first = text.find('/');
    std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return false;
    if (!readComponent(text.substr(0, first), red) ||
        !readComponent(text.substr(first + 1, second - first - 1), green) ||
        !readComponent(text.substr(second + 1), blue)) {
      return false;
    }
  } else if (text.size() == 7 && text[0] == '#') {
    if (!readComponent(text.substr(1, 2), red) || !readComponent(text.substr(3, 2), green) ||
        !readComponent(text.substr(5, 2), blue)) {
      return false;
    }
  } else {
    return false;
  }
  rgb = red << 16 | green << 8 | blue;
  return true;
}

}  // namespace

std::array<std::uint32_t, 256> TerminalEmulator::standardPalette() {
  std::array<std::uint32_t, 256> palette{};
  const std::uint32_t basic[16] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd,
                                   0x00cdcd, 0xe5e5e5, 0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00,
                                   0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};
  std::copy(std::begin(basic), std::end(basic), palette.begin());
  const std::uint32_t level[6] = {0, 95, 135, 175, 215, 255};
  for (int i = 0; i < 216; ++i) {
    palette[16 + i] = level[i / 36] << 16 | level[i / 6 % 6] << 8 | level[i % 6];
  }
  for (int i = 0; i < 24; ++i) {
    std::uint32_t grey = 8 + 10 * i;
    palette[232 + i] = grey << 16 | grey << 8 | grey;
  }
  return palette;
}

std::int32_t TerminalEmulator::resolve(const TerminalColour& colour) const {
  switch (colour.kind) {
    case TerminalColour::Kind::Indexed:
      return static_cast<std::int32_t>(palette_[colour.value & 0xff]);
    case TerminalColour::Kind::Direct:
      return static_cast<std::int32_t>(colour.value & 0xffffff);
    case TerminalColour::Kind::Default:
      break;
  }
  return -1;
}

VisibleCell TerminalEmulator::visibleCell(int row, int column) const {
  const TerminalCell& c = cell(row, column);
  VisibleCell look;
  look.character = c.attributes & Invisible ? U' ' : c.character;
  std::int32_t ink = resolve(c.foreground);
  std::int32_t paper = resolve(c.background);
  if (ink < 0) ink = VisibleCell::defaultInk;
  if (paper < 0) paper = VisibleCell::defaultPaper;
  if (c.attributes & Reverse) std::swap(ink, paper);
  look.ink = ink;
  look.paper = paper;
  look.attributes =
      c.attributes & static_cast<std::uint8_t>(Bold | Dim | Italic | Underline | Blink);
  if (look.character == U' ' && !(look.attributes & Underline)) {
    look.ink = 0;
    look.attributes = 0;
  }
  return look;
}

void TerminalEmulator::sgr() {
  if (parameters_.empty()) parameters_.push_back({0});
  auto extendedColour = [&](std::size_t& i, TerminalColour& colour) {
    const std::vector<int>& group = parameters_[i];
    if (group.size() > 1) {  // 38:5:n or 38:2:[space]:r:g:b
      if (group[1] == 5 && group.size() > 2) {
        colour = {TerminalColour::Kind::Indexed, static_cast<std::uint32_t>(group[2] & 0xff)};
      } else if (group[1] == 2 && group.size() >= 5) {
        std::size_t n = group.size();
        auto part = [&](std::size_t k) { return static_cast<std::uint32_t>(group[k] & 0xff); };
        colour = {TerminalColour::Kind::Direct, part(n - 3) << 16 | part(n - 2) << 8 | part(n - 1)};
      }
      return;
    }
    int kind = parameter(i + 1, -1);
    if (kind == 5) {
      colour = {TerminalColour::Kind::Indexed,
                static_cast<std::uint32_t>(parameter(i + 2, 0) & 0xff)};
      i += 2;
    } else if (kind == 2) {
      auto part = [&](std::size_t k) { return static_cast<std::uint32_t>(parameter(k, 0) & 0xff); };
      colour = {TerminalColour::Kind::Direct, part(i + 2) << 16 | part(i + 3) << 8 | part(i + 4)};
      i += 4;
    }
  };
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    int code = parameter(i, 0);
    auto indexed = [](int n) {
      return TerminalColour{TerminalColour::Kind::Indexed, static_cast<std::uint32_t>(n)};
    };
    if (code == 0) {
      pen_ = TerminalCell{};
    } else if (code == 1) {
      pen_.attributes |= Bold;
    } else if (code == 2) {
      pen_.attributes |= Dim;
    } else if (code == 3) {
      pen_.attributes |= Italic;
    } else if (code == 4) {
      pen_.attributes |= Underline;
    } else if (code == 5 || code == 6) {
      pen_.attributes |= Blink;
    } else if (code == 7) {
      pen_.attributes |= Reverse;
    } else if (code == 8) {
      pen_.attributes |= Invisible;
    } else if (code == 21 || code == 22) {
      pen_.attributes &= static_cast<std::uint8_t>(~(Bold | Dim));
    } else if (code == 23) {
      pen_.attributes &= static_cast<std::uint8_t>(~Italic);
    } else if (code == 24) {
      pen_.attributes &= static_cast<std::uint8_t>(~Underline);
    } else if (code == 25) {
      pen_.attributes &= static_cast<std::uint8_t>(~Blink);
    } else if (code == 27) {
      pen_.attributes &= static_cast<std::uint8_t>(~Reverse);
    } else if (code == 28) {
      pen_.attributes &= static_cast<std::uint8_t>(~Invisible);
    } else if (code >= 30 && code <= 37) {
      pen_.foreground = indexed(code - 30);
    } else if (code == 38) {
      extendedColour(i, pen_.foreground);
    } else if (code == 39) {
      pen_.foreground = {};
    } else if (code >= 40 && code <= 47) {
      pen_.background = indexed(code - 40);
    } else if (code == 48) {
      extendedColour(i, pen_.background);
    } else if (code == 49) {
      pen_.background = {};
    } else if (code >= 90 && code <= 97) {
      pen_.foreground = indexed(code - 90 + 8);
    } else if (code >= 100 && code <= 107) {
      pen_.background = indexed(code - 100 + 8);
    } else {
      noteUnknown("SGR " + std::to_string(code));
    }
  }
}

void TerminalEmulator::osc() {
  std::string text = std::move(sequence_);
  sequence_.clear();
  std::vector<std::string_view> parts = split(text, ';');
  int command = readNumber(parts[0], -1);
  if (command == 4) {
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2) {
      int index = readNumber(parts[i], -1);
      std::uint32_t rgb = 0;
      if (index < 0 || index > 255 || !readColourSpecification(parts[i + 1], rgb)) {
        noteUnknown("\x1b]" + text);
        return;
      }
      palette_[static_cast<std::size_t>(index)] = rgb;
    }
  } else if (command == 104) {
    const std::array<std::uint32_t, 256> standard = standardPalette();
    if (parts.size() == 1 || (parts.size() == 2 && parts[1].empty())) {
      palette_ = standard;
    } else {
      for (std::size_t i = 1; i < parts.size(); ++i) {
        int index = readNumber(parts[i], -1);
        if (index >= 0 && index <= 255) {
          palette_[static_cast<std::size_t>(index)] = standard[static_cast<std::size_t>(index)];
        }
      }
    }
  } else if (command == 0 || command == 1 || command == 2 || (command >= 10 && command <= 19) ||
             (command >= 110 && command <= 119)) {
    // titles and the default colours' queries and settings are not compared
  } else {
    noteUnknown("\x1b]" + text);
  }
}

}  // namespace tolm::bench
