#include "console/curses/GridLayout.h"

#include <algorithm>

#include "console/TextConsole.h"

namespace tolm {

GridPlacement placeGrid(int lines, int columns) {
  if (lines < TextConsole::rows || columns < TextConsole::columns) return {};
  return {true, (lines - TextConsole::rows) / 2, (columns - TextConsole::columns) / 2};
}

std::vector<PlacedText> sizeNotice(int lines, int columns) {
  if (lines <= 0 || columns <= 0) return {};
  std::string size =
      std::to_string(TextConsole::columns) + " x " + std::to_string(TextConsole::rows);
  std::vector<std::vector<std::string>> forms = {
      {"The terminal is too small.", "Please make it at least " + size + "."},
      {"Needs at least " + size},
      {size},
  };
  auto fits = [&](const std::vector<std::string>& form) {
    return static_cast<int>(form.size()) <= lines &&
           std::all_of(form.begin(), form.end(), [&](const std::string& text) {
             return static_cast<int>(text.size()) <= columns;
           });
  };
  auto chosen = std::find_if(forms.begin(), forms.end(), fits);
  std::vector<std::string> form =
      chosen != forms.end() ? *chosen : std::vector<std::string>{size.substr(0, columns)};

  std::vector<PlacedText> notice;
  int top = (lines - static_cast<int>(form.size())) / 2;
  for (const std::string& text : form) {
    int line = top + static_cast<int>(notice.size());
    notice.push_back({line, (columns - static_cast<int>(text.size())) / 2, text});
  }
  return notice;
}

}  // namespace tolm
