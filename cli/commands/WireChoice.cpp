#include "cli/commands/WireChoice.h"

#include "bestq/WireSeries.h"
#include "cli/args/UsageError.h"
#include "cli/args/ValueReading.h"

namespace tolm {

WireChoice readWireChoice(const std::string& text) {
  if (text.empty() || text == "awg") return {"awg", awgWireSeries()};
  if (text == "metric") return {"metric", metricWireSeries()};
  WireChoice choice{"list", {}};
  const auto refusal = [&text](const std::string& item, const std::string& why) {
    std::string words = "--wire=";
    words += text;
    words += ": ";
    words += item;
    words += ": ";
    words += why;
    return UsageError(words);
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, end - start);
    float diameter = 0;
    try {
      diameter = readValue(item, ValueKind::WireDiameter).stored;
    } catch (const UsageError& error) {
      throw refusal(item, error.what());
    }
    if (!(diameter > 0)) throw refusal(item, "a wire diameter must be above 0");
    choice.diameters.push_back(diameter);
    start = end + 1;
  }
  return choice;
}

}  // namespace tolm
