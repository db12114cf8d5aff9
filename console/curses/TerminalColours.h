#pragma once

#include <array>
#include <string>

#include "console/TextConsole.h"

namespace tolm {

// The terminal's colours for the 16 palette entries, in the best way the terminal offers:
// redefining its colours to the exact levels (through curses, or by sending the sequences
// ourselves inside tmux), direct RGB, or the nearest of its fixed colours.
class TerminalColours {
 public:
  enum class Method { None, Redefine, PaneSequences, Direct, Nearest256, NearestBasic };

  // After curses has started.
  void setUp();
  Method method() const { return method_; }

  // Brings the terminal in line with the palette. Curses repaints the cells of a redefined pair.
  void apply(const std::array<PaletteLevels, 16>& palette);
  // Sends what curses cannot (the pane's colour sequences); call after curses has flushed.
  void flush(int descriptor);

  // The pair of cells drawn in a palette entry on entry 0, and of the black border.
  short pairOf(int index) const {
    if (method_ == Method::None || (index == 7 && sevenInNormalPair_)) return 0;
    return static_cast<short>(index + 1);
  }
  short borderPair() const { return borderPair_; }

  // What gives the user's own colours back, to be sent after curses has ended.
  std::string giveBackText() const;
  // The same for a crash, when curses cannot end first.
  std::string crashText() const;

 private:
  void definePairs(const std::array<PaletteLevels, 16>& palette);

  Method method_ = Method::None;
  int basicCount_ = 8;
  short borderPair_ = 0;
  bool sevenInNormalPair_ = false;
  bool applied_ = false;
  std::array<PaletteLevels, 16> shown_{};
  std::array<int, 16> pairColour_{};
  std::string pending_;
};

}  // namespace tolm
