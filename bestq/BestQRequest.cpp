#include "bestq/BestQRequest.h"

namespace tolm {

bool hasSizeLimit(const DesignLimits& limits) {
  return limits.DoMax || limits.lengthMax || limits.DiMax || limits.wireLengthMax;
}

}  // namespace tolm
