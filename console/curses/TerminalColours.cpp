#define NCURSES_WIDECHAR 1
#include "console/curses/TerminalColours.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "console/curses/ColourLevels.h"
#include "console/curses/TerminalCapability.h"

namespace tolm {

namespace {

constexpr short borderPairNumber = 17;
constexpr int directColours = 1 << 24;

bool hasDirectColour() {
  if (COLORS < directColours) return false;
  char name[] = "RGB";
  if (tigetflag(name) > 0 || tigetnum(name) > 0) return true;
  const char* text = tigetstr(name);
  return text != nullptr && text != reinterpret_cast<const char*>(-1);
}

bool insideTmux() {
  const char* tmux = std::getenv("TMUX");
  return tmux != nullptr && *tmux != '\0';
}

}  // namespace

void TerminalColours::setUp() {
  if (!has_colors() || start_color() == ERR || COLORS < 8) return;
  if (can_change_color() && COLORS >= 16) {
    method_ = Method::Redefine;
    if (COLORS > 16 && init_color(16, 0, 0, 0) != ERR) {
      init_pair(borderPairNumber, 16, 16);
      borderPair_ = borderPairNumber;
    }
  } else if (hasDirectColour()) {
    method_ = Method::Direct;
    int black = directColour({});
    init_extended_pair(borderPairNumber, black, black);
    borderPair_ = borderPairNumber;
  } else if (insideTmux() && COLORS >= 16) {
    method_ = Method::PaneSequences;
    if (COLORS >= 256) {  // colour 16 is the black of the fixed colour cube
      init_pair(borderPairNumber, 16, 16);
      borderPair_ = borderPairNumber;
    }
  } else if (COLORS >= 256) {
    method_ = Method::Nearest256;
    init_pair(borderPairNumber, 16, 16);
    borderPair_ = borderPairNumber;
  } else {
    method_ = Method::NearestBasic;
    basicCount_ = std::min(COLORS, 16);
    init_pair(borderPairNumber, COLOR_BLACK, COLOR_BLACK);
    borderPair_ = borderPairNumber;
  }
  if (method_ == Method::Redefine || method_ == Method::PaneSequences) {
    for (short index = 0; index < 16; ++index) init_pair(pairOf(index), index, 0);
    // Curses returns to pair 0 at the end of every update. It is white on black, that is entry
    // 7 on entry 0 here, the look of nearly all text: drawn in it, an update needs no return.
    short foreground = -1, background = -1;
    sevenInNormalPair_ =
        pair_content(0, &foreground, &background) != ERR && foreground == 7 && background == 0;
  }
}

void TerminalColours::apply(const std::array<PaletteLevels, 16>& palette) {
  if (applied_ && palette == shown_) return;
  switch (method_) {
    case Method::None:
      break;
    case Method::Redefine:
      for (short index = 0; index < 16; ++index) {
        const PaletteLevels& levels = palette[index];
        if (applied_ && levels == shown_[index]) continue;
        init_color(index, static_cast<short>(cursesLevel(levels.red)),
                   static_cast<short>(cursesLevel(levels.green)),
                   static_cast<short>(cursesLevel(levels.blue)));
      }
      break;
    case Method::PaneSequences:
      for (int index = 0; index < 16; ++index) {
        if (applied_ && palette[index] == shown_[index]) continue;
        pending_ += setColourSequence(index, palette[index]);
      }
      break;
    case Method::Direct:
    case Method::Nearest256:
    case Method::NearestBasic:
      definePairs(palette);
      break;
  }
  shown_ = palette;
  applied_ = true;
}

void TerminalColours::definePairs(const std::array<PaletteLevels, 16>& palette) {
  std::array<int, 16> colour{};
  for (int index = 0; index < 16; ++index) {
    const PaletteLevels& levels = palette[index];
    colour[index] = method_ == Method::Direct       ? directColour(levels)
                    : method_ == Method::Nearest256 ? nearestOf256(levels)
                                                    : nearestOfBasic(levels, basicCount_);
  }
  for (int index = 0; index < 16; ++index) {
    bool same = applied_ && colour[index] == pairColour_[index] && colour[0] == pairColour_[0];
    if (!same) init_extended_pair(pairOf(index), colour[index], colour[0]);
  }
  pairColour_ = colour;
}

void TerminalColours::flush(int descriptor) {
  const char* text = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    ssize_t written = write(descriptor, text, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
  pending_.clear();
}

std::string TerminalColours::giveBackText() const {
  return method_ == Method::PaneSequences && applied_ ? resetColoursSequence() : std::string();
}

std::string TerminalColours::crashText() const {
  switch (method_) {
    case Method::Redefine:
      return capabilityText("oc");
    case Method::PaneSequences:
      return resetColoursSequence();
    default:
      return {};
  }
}

}  // namespace tolm
