#include "console/LineEditor.h"

namespace tolm {

namespace {

bool isWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

KeyEffect typeCharacter(LineEditor& line, char c) {
  if (line.mode == EditMode::Overwrite && line.point < line.text.size()) {
    line.text[line.point] = c;
  } else if (line.text.size() >= LineEditor::maxLength) {
    return KeyEffect::Refused;
  } else {
    line.text.insert(line.point, 1, c);
  }
  ++line.point;
  return KeyEffect::Edited;
}

KeyEffect typeTab(LineEditor& line) {
  do {
    if (typeCharacter(line, ' ') == KeyEffect::Refused) return KeyEffect::Refused;
  } while (line.point % 8 != 0);
  return KeyEffect::Edited;
}

void deleteAt(LineEditor& line, std::size_t position) {
  if (position < line.text.size()) line.text.erase(position, 1);
}

void backspace(LineEditor& line) {
  if (line.point == 0) {
    deleteAt(line, 0);
  } else {
    --line.point;
    deleteAt(line, line.point);
  }
}

void moveLeft(LineEditor& line) {
  if (line.point > 0) --line.point;
}

KeyEffect moveRight(LineEditor& line) {
  if (line.point < line.text.size()) {
    ++line.point;
    return KeyEffect::Edited;
  }
  if (line.text.size() >= LineEditor::maxLength) return KeyEffect::Refused;
  line.text.push_back(' ');
  ++line.point;
  return KeyEffect::Edited;
}

void moveWordLeft(LineEditor& line) {
  std::size_t i = line.point;
  while (i > 0 && !isWordCharacter(line.text[i - 1])) --i;
  while (i > 0 && isWordCharacter(line.text[i - 1])) --i;
  line.point = i;
}

void moveWordRight(LineEditor& line) {
  std::size_t i = line.point;
  while (i < line.text.size() && isWordCharacter(line.text[i])) ++i;
  while (i < line.text.size() && !isWordCharacter(line.text[i])) ++i;
  line.point = i;
}

// Keys that move or erase; each of them also ends insert mode.
KeyEffect applyMovingKey(LineEditor& line, KeyEffect effect) {
  line.mode = EditMode::Overwrite;
  return effect;
}

KeyEffect applyExtendedKey(LineEditor& line, unsigned char scanCode) {
  switch (scanCode) {
    case scan::Delete:
      deleteAt(line, line.point);
      return KeyEffect::Edited;
    case scan::Insert:
      line.mode = line.mode == EditMode::Overwrite ? EditMode::Insert : EditMode::Overwrite;
      return KeyEffect::Edited;
    case scan::Left:
      moveLeft(line);
      return applyMovingKey(line, KeyEffect::Edited);
    case scan::Right:
      return applyMovingKey(line, moveRight(line));
    case scan::Home:
      line.point = 0;
      return applyMovingKey(line, KeyEffect::Edited);
    case scan::End:
      line.point = line.text.size();
      return applyMovingKey(line, KeyEffect::Edited);
    case scan::CtrlLeft:
      moveWordLeft(line);
      return applyMovingKey(line, KeyEffect::Edited);
    case scan::CtrlRight:
      moveWordRight(line);
      return applyMovingKey(line, KeyEffect::Edited);
    case scan::CtrlEnd:
      line.text.erase(line.point);
      return applyMovingKey(line, KeyEffect::Edited);
    case scan::F1:
    case scan::F2:
    case scan::F3:
    case scan::F4:
    case scan::F5:
    case scan::F6:
    case scan::F7:
    case scan::F8:
    case scan::F9:
    case scan::F10:
    case scan::F11:
    case scan::F12:
      return KeyEffect::Ignored;
    default:
      return KeyEffect::Refused;
  }
}

KeyEffect applyCharacterKey(LineEditor& line, unsigned char code) {
  switch (code) {
    case chr::Enter:
      return applyMovingKey(line, KeyEffect::Finished);
    case chr::CtrlC:
      return KeyEffect::Break;
    case chr::Backspace:
      backspace(line);
      return KeyEffect::Edited;
    case chr::Tab:
      return typeTab(line);
    case 18:  // Ctrl+R
      return applyExtendedKey(line, scan::Insert);
    case 29:
      return applyExtendedKey(line, scan::Left);
    case 28:
      return applyExtendedKey(line, scan::Right);
    case 11:  // Ctrl+K
      return applyExtendedKey(line, scan::Home);
    case 14:  // Ctrl+N
      return applyExtendedKey(line, scan::End);
    case 2:  // Ctrl+B
      return applyExtendedKey(line, scan::CtrlLeft);
    case 6:  // Ctrl+F
      return applyExtendedKey(line, scan::CtrlRight);
    case 5:  // Ctrl+E
      return applyExtendedKey(line, scan::CtrlEnd);
    case chr::Escape:
    case chr::SectionSign:  // also Ctrl+U
      line.text.clear();
      line.point = 0;
      return applyMovingKey(line, KeyEffect::Edited);
    case chr::CtrlEnter:
      return applyMovingKey(line, KeyEffect::Edited);
    case 20:  // Ctrl+T
      return KeyEffect::Ignored;
    case 7:
    case 12:
    case 30:
    case 31:
      return KeyEffect::Refused;
    default:
      return typeCharacter(line, static_cast<char>(code));
  }
}

}  // namespace

KeyEffect applyEditingKey(LineEditor& line, const KeyCode& key) {
  if (key.isCharacter()) return applyCharacterKey(line, key.code());
  if (isExtended(key)) return applyExtendedKey(line, lastCharacter(key));
  return KeyEffect::Ignored;
}

}  // namespace tolm
