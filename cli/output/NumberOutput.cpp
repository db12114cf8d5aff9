#include "cli/output/NumberOutput.h"

#include <charconv>

namespace tolm {
namespace {

template <typename Number>
void appendNumber(std::string& out, Number value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

}  // namespace

void appendShortest(std::string& out, float value) {
  appendNumber(out, value);
}

void appendShortest(std::string& out, double value) {
  appendNumber(out, value);
}

double jsonNumber(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double wide = 0;
  std::from_chars(text, written.ptr, wide);
  return wide;
}

}  // namespace tolm
