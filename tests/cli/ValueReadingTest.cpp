#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "cli/args/UsageError.h"
#include "cli/args/ValueReading.h"
#include "structures/NumberReading.h"

namespace tolm {
namespace {

using K = ValueKind;

TEST(ReadValue, UnitsAreConvertedToMillimetresInDoubleThenStoredOnce) {
  struct Case {
    std::string text;
    ValueKind kind;
    float millimetres;
  };
  const Case cases[] = {
      {"12.5", K::Length, 12.5f},
      {"12.5mm", K::Length, 12.5f},
      {"12.5 mm", K::Length, 12.5f},
      {"1.5cm", K::Length, 15.0f},
      {"0.25m", K::Length, 250.0f},
      {"2in", K::Length, 50.8f},
      {"0.1in", K::Length, static_cast<float>(0.1 * 25.4)},
      {"10mil", K::Length, static_cast<float>(10 * 0.0254)},
      {"3 cm", K::Length, 30.0f},
      {"500um", K::Length, 0.5f},
      {"250 \u00b5m", K::Length, 0.25f},
      {"0.5inch", K::Length, 12.7f},
      {"2 Inches", K::Length, 50.8f},
      {"0.5\"", K::Length, 12.7f},
      {"2 IN", K::Length, 50.8f},
      {"&H10 cm", K::Length, 160.0f},
      {"22awg", K::WireDiameter, static_cast<float>(0.127 * std::pow(92.0, 14.0 / 39))},
      {"36AWG", K::WireDiameter, 0.127f},
      {"0awg", K::WireDiameter, static_cast<float>(0.127 * std::pow(92.0, 36.0 / 39))},
      {"0000awg", K::WireDiameter, 11.684f},
      {"4/0awg", K::WireDiameter, 11.684f},
      {"00awg", K::WireDiameter, static_cast<float>(0.127 * std::pow(92.0, 37.0 / 39))},
      {"2/0awg", K::WireDiameter, static_cast<float>(0.127 * std::pow(92.0, 37.0 / 39))},
      {"0.5mm", K::WireDiameter, 0.5f},
      {"20", K::Number, 20.0f},
      {"470nH", K::Inductance, 470.0f},
      {"10uH", K::Inductance, 10000.0f},
      {"10 \u00b5H", K::Inductance, 10000.0f},
      {"10\u03bcH", K::Inductance, 10000.0f},
      {"2.2mH", K::Inductance, 2.2e6f},
      {"2.2mh", K::Inductance, 2.2e6f},
      {"10 uh", K::Inductance, 10000.0f},
      {"1H", K::Inductance, 1e9f},
      {"500pH", K::Inductance, 0.5f},
      {"50Hz", K::Frequency, 50.0f},
      {"3.5 kHz", K::Frequency, 3500.0f},
      {"7.1MHz", K::Frequency, 7.1e6f},
      {"2.4GHz", K::Frequency, 2.4e9f},
      {"", K::Number, 0.0f},
      {"-", K::Length, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(readValue(c.text, c.kind).stored, c.millimetres) << c.text;
}

// --unit: a length without a unit is in the one named; other values and units keep theirs.
TEST(ReadValue, ALengthWithoutAUnitIsInTheUnitGiven) {
  EXPECT_EQ(readValue("2", K::Length, LengthUnit::Inch).stored, 50.8f);
  EXPECT_EQ(readValue("0.04", K::WireDiameter, LengthUnit::Inch).stored, 1.016f);
  EXPECT_EQ(readValue("2mm", K::Length, LengthUnit::Inch).stored, 2.0f);
  EXPECT_EQ(readValue("2", K::Number, LengthUnit::Inch).stored, 2.0f);
  EXPECT_EQ(readValue("2", K::Inductance, LengthUnit::Centimetre).stored, 2.0f);
  EXPECT_EQ(readValue("36awg", K::WireDiameter, LengthUnit::Inch).stored, 0.127f);
  EXPECT_EQ(readValueOrRange("1:2", K::Length, LengthUnit::Centimetre).at(1).stored, 20.0f);
  EXPECT_EQ(readUnitless("mil"), LengthUnit::Mil);
  EXPECT_THROW(readUnitless("awg"), UsageError);
}

TEST(ReadValue, APlainNumberOrMillimetresStoreWhatThePromptStores) {
  std::mt19937 random(14);
  std::uniform_real_distribution<double> magnitude(-12, 12);
  for (int i = 0; i < 2000; ++i) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", 1 + i % 12, std::pow(10.0, magnitude(random)));
    const float prompt = scanNumber(text).value;
    EXPECT_EQ(readValue(text, K::Length).stored, prompt) << text;
    EXPECT_EQ(readValue(std::string(text) + "mm", K::Length).stored, prompt) << text;
  }
  for (const char* text : {".5", "5.", "-0", "+3.25", "-.125", "007", "0.1000000000000000055511",
                           "123456789012345678901234", "-", "."}) {
    const float value = readValue(text, K::Length).stored;
    EXPECT_EQ(std::signbit(value), std::signbit(scanNumber(text).value)) << text;
    EXPECT_EQ(value, scanNumber(text).value) << text;
  }
}

TEST(ReadValue, RefusesWhatIsNotAValueOfTheField) {
  struct Case {
    std::string text;
    ValueKind kind;
    std::string what;
  };
  const Case cases[] = {
      {"abc", K::Length, "not a number"},
      {"mm", K::Length, "not a number"},
      {"12.5%", K::Length, "not a number"},
      {"1e39", K::Length, "too large"},
      {"1e37m", K::Length, "too large"},
      {"10ft", K::Length, "unknown unit: ft (mm, cm, m, in, mil)"},
      {"10 mm mm", K::Length, "unknown unit: mm mm (mm, cm, m, in, mil)"},
      {"22awg", K::Length, "unknown unit: awg (mm, cm, m, in, mil)"},
      {"1x", K::WireDiameter, "unknown unit: x (mm, cm, m, in, mil, awg)"},
      {"57awg", K::WireDiameter, "no AWG gauge: from 0000 to 56"},
      {"5/0awg", K::WireDiameter, "no AWG gauge: from 0000 to 56"},
      {"2/0mm", K::WireDiameter, "unknown unit: /0mm (mm, cm, m, in, mil, awg)"},
      {"20mm", K::Number, "takes no unit"},
      {"1mm", K::Inductance, "unknown unit: mm (pH, nH, uH, mH, H)"},
      // A prefix's case counts.
      {"1MH", K::Inductance,
       "unknown unit: MH (pH, nH, uH, mH, H); did you mean mH? M is mega, m milli"},
      {"1h", K::Inductance, "unknown unit: h (pH, nH, uH, mH, H); did you mean H?"},
      {"3 CM", K::Length, "unknown unit: CM (mm, cm, m, in, mil); did you mean cm?"},
      {"3Mm", K::Length,
       "unknown unit: Mm (mm, cm, m, in, mil); did you mean mm? M is mega, m milli"},
      {"10,5", K::Length, "a decimal comma: use a point for decimals (10.5)"},
      {"10,5mm", K::Length, "a decimal comma: use a point for decimals (10.5)"},
      {"7MHz", K::Length, "unknown unit: MHz (mm, cm, m, in, mil)"},
      {"7mm", K::Frequency, "unknown unit: mm (Hz, kHz, MHz, GHz)"},
  };
  for (const Case& c : cases) {
    try {
      readValue(c.text, c.kind);
      ADD_FAILURE() << c.text << " was taken";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), c.what) << c.text;
    }
  }
}

std::vector<float> pointsOf(const ValueRange& range) {
  std::vector<float> points;
  for (std::size_t i = 0; i < range.count(); ++i) points.push_back(range.at(i).stored);
  return points;
}

TEST(ReadValueOrRange, StepsFromStartAndIncludesStopWithinRounding) {
  using V = std::vector<float>;
  EXPECT_EQ(pointsOf(readValueOrRange("10:20:3", K::Length)), (V{10, 13, 16, 19}));
  EXPECT_EQ(pointsOf(readValueOrRange("1:0:-0.25", K::Number)), (V{1, 0.75f, 0.5f, 0.25f, 0}));
  EXPECT_EQ(pointsOf(readValueOrRange("5:5:1", K::Number)), (V{5}));
  EXPECT_EQ(pointsOf(readValueOrRange("1:2:0.5cm", K::Length)), (V{10, 15, 20}));
  EXPECT_EQ(pointsOf(readValueOrRange("1:2:0.5uH", K::Inductance)), (V{1000, 1500, 2000}));
  EXPECT_EQ(pointsOf(readValueOrRange("7", K::Length)), (V{7}));
  // Without a step, by 1 in the unit after STOP.
  EXPECT_EQ(pointsOf(readValueOrRange("1:4", K::Number)), (V{1, 2, 3, 4}));
  EXPECT_EQ(pointsOf(readValueOrRange("1:3cm", K::Length)), (V{10, 20, 30}));
  const V tenths = pointsOf(readValueOrRange("0:1:0.1", K::Length));
  ASSERT_EQ(tenths.size(), 11u);
  // Each point stores what typing it would.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(tenths[i], readValue("0." + std::to_string(i), K::Length).stored) << i;
  EXPECT_EQ(tenths.back(), 1.0f);
  const V gauges = pointsOf(readValueOrRange("20:24:2awg", K::WireDiameter));
  EXPECT_EQ(gauges, (V{readValue("20awg", K::WireDiameter).stored,
                       readValue("22awg", K::WireDiameter).stored,
                       readValue("24awg", K::WireDiameter).stored}));
  EXPECT_EQ(readValueOrRange("0:999999:1", K::Number).count(), maxDesigns);
}

// Beside the stored float, each value as written in double precision: the accurate methods' input.
TEST(ReadValue, AsWrittenInDoublePrecision) {
  const struct {
    const char* text;
    K kind;
    double written;
  } cases[] = {{"0.05", K::Length, 0.05},         {"-0.25", K::Length, -0.25},
               {"16777217", K::Number, 16777217}, {"1in", K::Length, 25.4},
               {"2.5cm", K::Length, 25},          {"1.5uH", K::Inductance, 1500},
               {"0.3mm", K::Length, 0.3}};
  for (const auto& c : cases) EXPECT_EQ(readValue(c.text, c.kind).written, c.written) << c.text;
  EXPECT_EQ(readValue("16777217", K::Number).stored, 16777216.0f);
  EXPECT_EQ(readValueOrRange("0:1:0.1", K::Length).at(3).written, 0.30000000000000004);
  // AWG n: 0.127 mm·92^((36 - n)/39).
  EXPECT_NEAR(readValue("22awg", K::WireDiameter).written, 0.127 * std::pow(92, 14.0 / 39), 1e-12);
}

TEST(ReadValueOrRange, RefusesRangesThatCannotBeSwept) {
  const std::pair<std::string, std::string> cases[] = {
      {"1:2:3:4", "a range is START:STOP or START:STOP:STEP"},
      {":2:1", "a range is START:STOP or START:STOP:STEP"},
      {"1:2:", "a range is START:STOP or START:STOP:STEP"},
      {"1:", "a range is START:STOP or START:STOP:STEP"},
      {"2:1", "the step goes away from STOP"},
      {"1:2:0", "the step of a range cannot be 0"},
      {"2:1:0.5", "the step goes away from STOP"},
      {"1cm:2cm:1cm", "the unit of a range goes at its end, as in 10:20:0.5cm"},
      {"1cm:2", "the unit of a range goes at its end, as in 10:20:0.5cm"},
      {"0:1000000:1", "more than 1000000 values in a range"},
      {"0:1e30:1e-30", "more than 1000000 values in a range"},
      {"1:x:1", "not a number"},
      {"1:2:1ft", "unknown unit: ft (mm, cm, m, in, mil)"},
      {"0:1e38:1e37m", "too large"},
  };
  for (const auto& [text, what] : cases) {
    try {
      readValueOrRange(text, K::Length);
      ADD_FAILURE() << text << " was taken";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), what) << text;
    }
  }
}

}  // namespace
}  // namespace tolm
