#include "cli/args/Sweep.h"

#include <string>

#include "cli/args/UsageError.h"

namespace tolm {

void Sweep::add(const ValueRange& range) {
  if (range.count() > maxDesigns / count_)
    throw UsageError("more than " + std::to_string(maxDesigns) + " designs in one command");
  count_ *= range.count();
  ranges_.push_back(range);
}

void Sweep::forEach(const std::function<void(const std::vector<InputValue>&)>& design) const {
  std::vector<std::size_t> index(ranges_.size(), 0);
  std::vector<InputValue> values(ranges_.size());
  for (std::size_t i = 0; i < ranges_.size(); ++i) values[i] = ranges_[i].at(0);
  for (std::size_t n = 0; n < count_; ++n) {
    design(values);
    // Counts like an odometer, the last range fastest.
    for (std::size_t i = ranges_.size(); i-- > 0;) {
      if (++index[i] < ranges_[i].count()) {
        values[i] = ranges_[i].at(index[i]);
        break;
      }
      index[i] = 0;
      values[i] = ranges_[i].at(0);
    }
  }
}

}  // namespace tolm
