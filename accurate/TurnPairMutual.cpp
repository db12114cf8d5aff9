#include "accurate/TurnPairMutual.h"

#include <algorithm>

#include "accurate/RingInductance.h"
#include "accurate/SectionsMutual.h"

namespace tolm::accurate {

double turnPairMutual(double R1, double R2, double z, double a) {
  const double inner = std::min(R1, R2);
  // A ring that just reaches the axis may lie a rounding below a.
  if (a > fatTurnFrom * inner && inner >= a * (1 - 1e-12)) {
    const double dr = R2 - R1, reach = nearTurnsWithin * 2 * a;
    if (dr * dr + z * z < reach * reach)
      return sectionsMutual(std::max(R1, a), std::max(R2, a), z, a);
  }
  return turnsMutual(equivalentFilaments(R1, a), equivalentFilaments(R2, a), z);
}

}  // namespace tolm::accurate
