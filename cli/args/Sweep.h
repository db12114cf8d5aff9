#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "cli/args/InputValue.h"
#include "cli/args/ValueRange.h"

namespace tolm {

// Every combination of the values of several ranges, in the order they were added: the first
// range changes slowest, the last one fastest, as nested loops written in that order.
class Sweep {
 public:
  // Throws UsageError when the combinations would exceed maxDesigns.
  void add(const ValueRange& range);
  std::size_t count() const { return count_; }

  // Calls back with one value per range, in the order they were added, for each combination.
  void forEach(const std::function<void(const std::vector<InputValue>&)>& design) const;

 private:
  std::vector<ValueRange> ranges_;
  std::size_t count_ = 1;
};

}  // namespace tolm
