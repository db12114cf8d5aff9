#include "tests/support/ReadableKeys.h"

namespace tolm::testing {

std::string readableKeys(std::string_view keys) {
  std::string text;
  for (char c : keys) {
    if (c > ' ' && c < 127) {
      text += c;
    } else {
      text += "<" + std::to_string(static_cast<unsigned char>(c)) + ">";
    }
  }
  return text.empty() ? "<none>" : text;
}

}  // namespace tolm::testing
