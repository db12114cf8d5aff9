// Placeholder until the line editor is built: lets the rest link.
#include "console/LineInput.h"

namespace tolm {

float inputNumber(TextConsole& console, std::string_view prompt) {
  console.printText(prompt);
  console.endLine();
  return 0;
}

}  // namespace tolm
