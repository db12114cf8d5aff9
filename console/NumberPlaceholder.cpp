// Placeholder until number text is built: lets the rest link. Replaced by the real implementation.
#include "console/NumberReading.h"
#include "console/NumberText.h"

namespace tolm {

std::string formatField(float, NumericField) { return {}; }
std::string expandTemplate(NumberTemplate numberTemplate, std::initializer_list<float>) {
  return std::string(numberTemplate);
}
std::string freeNumberText(float) { return "0"; }
ScanResult scanNumber(std::string_view text, std::size_t) { return {0, text.size()}; }
float readNumberField(std::istream&) { return 0; }

}  // namespace tolm
