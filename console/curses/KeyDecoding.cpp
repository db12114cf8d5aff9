#include "console/curses/KeyDecoding.h"

#include <array>

#include "console/curses/CodePage437.h"

namespace tolm {

namespace {

using namespace std::string_view_literals;

constexpr std::array f1 = {"\033OP"sv, "\033[11~"sv};
constexpr std::array f2 = {"\033OQ"sv, "\033[12~"sv};
constexpr std::array f3 = {"\033OR"sv, "\033[13~"sv};
constexpr std::array f4 = {"\033OS"sv, "\033[14~"sv};
constexpr std::array f5 = {"\033[15~"sv};
constexpr std::array f6 = {"\033[17~"sv};
constexpr std::array f7 = {"\033[18~"sv};
constexpr std::array f8 = {"\033[19~"sv};
constexpr std::array f9 = {"\033[20~"sv};
constexpr std::array f10 = {"\033[21~"sv};
constexpr std::array f11 = {"\033[23~"sv};
constexpr std::array f12 = {"\033[24~"sv};
constexpr std::array up = {"\033[A"sv, "\033OA"sv};
constexpr std::array down = {"\033[B"sv, "\033OB"sv};
constexpr std::array right = {"\033[C"sv, "\033OC"sv};
constexpr std::array left = {"\033[D"sv, "\033OD"sv};
constexpr std::array home = {"\033[H"sv, "\033OH"sv, "\033[1~"sv};
constexpr std::array end = {"\033[F"sv, "\033OF"sv, "\033[4~"sv};
constexpr std::array insert = {"\033[2~"sv};
constexpr std::array del = {"\033[3~"sv};
constexpr std::array pageUp = {"\033[5~"sv};
constexpr std::array pageDown = {"\033[6~"sv};
constexpr std::array ctrlLeft = {"\033[1;5D"sv};
constexpr std::array ctrlRight = {"\033[1;5C"sv};
constexpr std::array ctrlUp = {"\033[1;5A"sv};
constexpr std::array ctrlDown = {"\033[1;5B"sv};
constexpr std::array ctrlHome = {"\033[1;5H"sv};
constexpr std::array ctrlEnd = {"\033[1;5F"sv};
constexpr std::array ctrlPageUp = {"\033[5;5~"sv};
constexpr std::array ctrlPageDown = {"\033[6;5~"sv};
constexpr std::array<std::string_view, 0> none{};

KeyCode ext(unsigned char scanCode) {
  return extendedKey(scanCode);
}

// The PC keyboard gives shifted cursor and page keys the codes of the plain keys; Shift and Ctrl
// with F1 to F10 give 84 to 93 and 94 to 103, with F11 and F12 133 to 138.
const std::array keys = {
    CapabilityKey{"kf1", ext(scan::F1), f1},
    CapabilityKey{"kf2", ext(scan::F2), f2},
    CapabilityKey{"kf3", ext(scan::F3), f3},
    CapabilityKey{"kf4", ext(scan::F4), f4},
    CapabilityKey{"kf5", ext(scan::F5), f5},
    CapabilityKey{"kf6", ext(scan::F6), f6},
    CapabilityKey{"kf7", ext(scan::F7), f7},
    CapabilityKey{"kf8", ext(scan::F8), f8},
    CapabilityKey{"kf9", ext(scan::F9), f9},
    CapabilityKey{"kf10", ext(scan::F10), f10},
    CapabilityKey{"kf11", ext(scan::F11), f11},
    CapabilityKey{"kf12", ext(scan::F12), f12},
    CapabilityKey{"kf13", ext(84), none},
    CapabilityKey{"kf14", ext(85), none},
    CapabilityKey{"kf15", ext(86), none},
    CapabilityKey{"kf16", ext(87), none},
    CapabilityKey{"kf17", ext(88), none},
    CapabilityKey{"kf18", ext(89), none},
    CapabilityKey{"kf19", ext(90), none},
    CapabilityKey{"kf20", ext(91), none},
    CapabilityKey{"kf21", ext(92), none},
    CapabilityKey{"kf22", ext(93), none},
    CapabilityKey{"kf23", ext(135), none},
    CapabilityKey{"kf24", ext(136), none},
    CapabilityKey{"kf25", ext(94), none},
    CapabilityKey{"kf26", ext(95), none},
    CapabilityKey{"kf27", ext(96), none},
    CapabilityKey{"kf28", ext(97), none},
    CapabilityKey{"kf29", ext(98), none},
    CapabilityKey{"kf30", ext(99), none},
    CapabilityKey{"kf31", ext(100), none},
    CapabilityKey{"kf32", ext(101), none},
    CapabilityKey{"kf33", ext(102), none},
    CapabilityKey{"kf34", ext(103), none},
    CapabilityKey{"kf35", ext(137), none},
    CapabilityKey{"kf36", ext(138), none},
    CapabilityKey{"kcuu1", ext(scan::Up), up},
    CapabilityKey{"kcud1", ext(scan::Down), down},
    CapabilityKey{"kcub1", ext(scan::Left), left},
    CapabilityKey{"kcuf1", ext(scan::Right), right},
    CapabilityKey{"khome", ext(scan::Home), home},
    CapabilityKey{"kend", ext(scan::End), end},
    CapabilityKey{"kpp", ext(scan::PageUp), pageUp},
    CapabilityKey{"knp", ext(scan::PageDown), pageDown},
    CapabilityKey{"kich1", ext(scan::Insert), insert},
    CapabilityKey{"kdch1", ext(scan::Delete), del},
    CapabilityKey{"kri", ext(scan::Up), none},
    CapabilityKey{"kind", ext(scan::Down), none},
    CapabilityKey{"kLFT", ext(scan::Left), none},
    CapabilityKey{"kRIT", ext(scan::Right), none},
    CapabilityKey{"kHOM", ext(scan::Home), none},
    CapabilityKey{"kEND", ext(scan::End), none},
    CapabilityKey{"kPRV", ext(scan::PageUp), none},
    CapabilityKey{"kNXT", ext(scan::PageDown), none},
    CapabilityKey{"kIC", ext(scan::Insert), none},
    CapabilityKey{"kDC", ext(scan::Delete), none},
    CapabilityKey{"ka1", ext(scan::Home), none},
    CapabilityKey{"ka3", ext(scan::PageUp), none},
    CapabilityKey{"kb2", ext(76), none},
    CapabilityKey{"kc1", ext(scan::End), none},
    CapabilityKey{"kc3", ext(scan::PageDown), none},
    CapabilityKey{"kLFT5", ext(scan::CtrlLeft), ctrlLeft},
    CapabilityKey{"kRIT5", ext(scan::CtrlRight), ctrlRight},
    CapabilityKey{"kUP5", ext(141), ctrlUp},
    CapabilityKey{"kDN5", ext(145), ctrlDown},
    CapabilityKey{"kHOM5", ext(scan::CtrlHome), ctrlHome},
    CapabilityKey{"kEND5", ext(scan::CtrlEnd), ctrlEnd},
    CapabilityKey{"kPRV5", ext(scan::CtrlPageUp), ctrlPageUp},
    CapabilityKey{"kNXT5", ext(scan::CtrlPageDown), ctrlPageDown},
    CapabilityKey{"kIC5", ext(146), none},
    CapabilityKey{"kDC5", ext(147), none},
    CapabilityKey{"kcbt", ext(15), none},
    CapabilityKey{"kbs", characterKey(chr::Backspace), none},
    CapabilityKey{"kent", characterKey(chr::Enter), none},
};

}  // namespace

std::span<const CapabilityKey> capabilityKeys() {
  return keys;
}

std::optional<KeyCode> decodeCharacter(char32_t character) {
  // Ctrl+2 (NUL) has no character on the PC keyboard: it gives scan code 3.
  if (character == 0) return extendedKey(3);
  if (character < 32) return characterKey(static_cast<unsigned char>(character));
  if (character == 127) return characterKey(chr::Backspace);
  if (auto code = typedCodeOf(character)) return characterKey(*code);
  return std::nullopt;
}

}  // namespace tolm
