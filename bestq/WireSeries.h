#pragma once

#include <vector>

namespace tolm {

// The bare copper diameters in mm of American Wire Gauge 10 to 40, thickest first: gauge 36 is
// 5 mils and 0000 is 460 mils, with 39 steps of equal ratio between them (ASTM B258).
std::vector<double> awgWireSeries();

// The nominal conductor diameters in mm of round enamelled copper wire from 0.1 to 2 mm, the
// R20 series of IEC 60317-0-1, thickest first.
std::vector<double> metricWireSeries();

}  // namespace tolm
