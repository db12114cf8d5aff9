#include <gtest/gtest.h>

#include <string>

#include "structures/ReadableNumber.h"

namespace tolm {
namespace {

TEST(ReadableNumber, WritesNumbersAsPeopleDo) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{0.5, "0.5"}, Case{1606.94219, "1606.94"}, Case{20, "20"},
        Case{-0.001234567, "-0.00123457"}, Case{0.00099999, "9.9999e-4"}, Case{9999994, "9999990"},
        Case{9999996, "1e7"}, Case{0, "0"}, Case{3.871991e13, "3.87199e13"}, Case{1e-5, "1e-5"},
        Case{123456, "123456"}, Case{100, "100"}})
    EXPECT_EQ(readableNumber(c.value, 6), c.text) << c.value;
  // A value given reads back as itself.
  EXPECT_EQ(readableNumber(0.8f), "0.8");
  EXPECT_EQ(readableNumber(1.016f), "1.016");
  EXPECT_EQ(readableNumber(0.00001f), "1e-5");
  EXPECT_EQ(readableNumber(1234567.0f), "1234567");
  EXPECT_EQ(readableNumber(12345678.0f), "1.2345678e7");
}

TEST(ReadableNumber, WritesAnInductanceInTheUnitThatFits) {
  EXPECT_EQ(readableInductance(128.93655, 6), "128.937 nH");
  EXPECT_EQ(readableInductance(1606.942, 6), "1.60694 µH (1606.94 nH)");
  EXPECT_EQ(readableInductance(999.9999, 6), "1 µH (1000 nH)");
  EXPECT_EQ(readableInductance(12345678, 6), "12.3457 mH (1.23457e7 nH)");
  EXPECT_EQ(readableInductance(-448216.3, 6), "-448.216 µH (-448216 nH)");
}

}  // namespace
}  // namespace tolm
