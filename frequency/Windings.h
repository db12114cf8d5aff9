#pragma once

#include "frequency/RingSolver.h"

namespace tolm::frequency {

// The turns of the ring structures as the field solver takes them; lengths in mm, p the pitch
// (turn centres p apart, at least d). Each throws Failure(OutsideModel) for inputs no winding
// has.

// N turns on a former of diameter Di, centres p apart along the axis.
RingWinding coil1Winding(double Di, double d, double N, double p);
// floor(l/p) turns a layer (at least one), layers p apart from the inner diameter Di outward,
// the last layer filled from one end.
RingWinding coil2Winding(double Di, double d, double l, double N, double p);
// N coplanar rings inward from the outer diameter Do, s apart between wire surfaces.
RingWinding spiralWinding(double Do, double s, double d, double N);
// N round strands on a hexagonal grid of pitch p, the N grid points nearest the centre of the
// bundle of diameter sqrt(N)·p that lies on the inner diameter Di.
RingWinding loopWinding(double Di, double d, double N, double p);

// The length of wire the turns take: the sum of their circumferences (no leads).
double windingWireLength(const RingWinding& winding);

// The number of whole turns of a layer of length l at pitch p: floor(l/p), tolerating the last
// few units in the last place, at least one.
long long turnsPerLayer(double l, double p);

}  // namespace tolm::frequency
