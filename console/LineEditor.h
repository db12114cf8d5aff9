#pragma once

#include <cstddef>
#include <string>

#include "console/KeyCode.h"

namespace tolm {

enum class EditMode { Overwrite, Insert };

// The line being edited at a prompt, apart from how it is drawn.
struct LineEditor {
  static constexpr std::size_t maxLength = 255;

  std::string text;
  std::size_t point = 0;  // the insertion point, 0 to text.size()
  EditMode mode = EditMode::Overwrite;
};

enum class KeyEffect {
  Edited,    // the text, the insertion point or the mode may have changed
  Ignored,   // nothing happens
  Refused,   // nothing happens, and the user hears a beep
  Finished,  // Enter: the line is complete
  Break,     // Ctrl+C: the program is to end
};

// Applies one key to the line.
KeyEffect applyEditingKey(LineEditor& line, const KeyCode& key);

}  // namespace tolm
