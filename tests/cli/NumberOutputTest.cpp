#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "cli/output/NumberOutput.h"

namespace tolm {
namespace {

TEST(NumberOutput, ShortestTextAndJsonNumber) {
  const std::pair<float, std::string> cases[] = {
      {1634.383f, "1634.383"}, {20.0f, "20"}, {0.00001f, "1e-05"}, {-0.5f, "-0.5"}, {0, "0"}};
  for (const auto& [value, text] : cases) {
    std::string out;
    appendShortest(out, value);
    EXPECT_EQ(out, text);
  }
  EXPECT_EQ(nlohmann::json(jsonNumber(1634.383f)).dump(), "1634.383");
  EXPECT_EQ(nlohmann::json(jsonNumber(20.0f)).dump(), "20.0");
}

TEST(NumberOutput, EveryFloatReadsBackFromItsTextAndItsJsonNumber) {
  std::mt19937 random(14);
  for (int i = 0; i < 100000; ++i) {
    const std::uint32_t bits = random();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    std::string text;
    appendShortest(text, value);
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
    EXPECT_EQ(static_cast<float>(
                  nlohmann::json::parse(nlohmann::json(jsonNumber(value)).dump()).get<double>()),
              value)
        << text;
  }
}

}  // namespace
}  // namespace tolm
