#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/KeyCode.h"

namespace tolm {

// A key the terminal reports by a terminfo capability, the KeyCode it gives, and the sequences
// xterm-like terminals send for it, to be taught to the terminal library where its entry lacks
// them.
struct CapabilityKey {
  std::string_view capability;
  KeyCode key;
  std::span<const std::string_view> xtermSequences;
};

std::span<const CapabilityKey> capabilityKeys();

// The KeyCode of a character read from the keyboard; nothing for a character without one.
std::optional<KeyCode> decodeCharacter(char32_t character);

}  // namespace tolm
