#include <gtest/gtest.h>

#include <vector>

#include "cli/args/Sweep.h"
#include "cli/args/UsageError.h"

namespace tolm {
namespace {

TEST(Sweep, EveryCombinationTheLastRangeFastest) {
  Sweep sweep;
  sweep.add(ValueRange(1, 2, 1, std::nullopt));
  sweep.add(ValueRange(InputValue{7, 7}));
  sweep.add(ValueRange(10, 30, 10, std::nullopt));
  std::vector<std::vector<float>> designs;
  sweep.forEach([&](const std::vector<InputValue>& values) {
    std::vector<float> stored;
    stored.reserve(values.size());
    for (const InputValue& value : values) stored.push_back(value.stored);
    designs.push_back(stored);
  });
  const std::vector<std::vector<float>> expected = {{1, 7, 10}, {1, 7, 20}, {1, 7, 30},
                                                    {2, 7, 10}, {2, 7, 20}, {2, 7, 30}};
  EXPECT_EQ(designs, expected);
  EXPECT_EQ(sweep.count(), 6u);
}

TEST(Sweep, AtMostAMillionDesigns) {
  Sweep sweep;
  sweep.add(ValueRange(1, 1000, 1, std::nullopt));
  sweep.add(ValueRange(1, 1000, 1, std::nullopt));
  EXPECT_EQ(sweep.count(), 1'000'000u);
  EXPECT_THROW(sweep.add(ValueRange(1, 2, 1, std::nullopt)), UsageError);
  sweep.add(ValueRange(InputValue{3, 3}));
  EXPECT_EQ(sweep.count(), 1'000'000u);
}

}  // namespace
}  // namespace tolm
