#include "bestq/WireSeries.h"

#include <cmath>

namespace tolm {

std::vector<double> awgWireSeries() {
  std::vector<double> series;
  for (int gauge = 10; gauge <= 40; ++gauge)
    series.push_back(0.127 * std::pow(92.0, (36.0 - gauge) / 39.0));
  return series;
}

std::vector<double> metricWireSeries() {
  return {2.0, 1.8,   1.6,   1.4,  1.25, 1.12,  1.0, 0.9,  0.8,  0.71, 0.63,  0.56,  0.5, 0.45,
          0.4, 0.355, 0.315, 0.28, 0.25, 0.224, 0.2, 0.18, 0.16, 0.14, 0.125, 0.112, 0.1};
}

}  // namespace tolm
