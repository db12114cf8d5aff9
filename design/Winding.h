#pragma once

#include <optional>

#include "structures/DesignValues.h"
#include "structures/StructureId.h"

namespace tolm {

// The size of a winding as built: the turns lie as every method takes them (a one-layer coil
// close wound on Di, a multilayer coil in layers of floor(l / d) turns on Di + d, Di + 3d, ..., a
// loop's bundle of diameter sqrt(N) d on the mean diameter Di + sqrt(N) d, a spiral's turns on
// Do - d - 2i (s + d)). A fractional last turn counts for its fraction. Lengths in mm.
struct Winding {
  double wireLength = 0;  // the turns' circumferences added up, without leads
  double length = 0;      // along the axis; the loop's bundle thickness; the spiral's radial width
  std::optional<double> layers;  // none for the loop's round bundle
  double outerDiameter = 0;
};

// The winding of a loop, spiral or coil; none for the wire and the stub.
std::optional<Winding> windingOf(StructureId structure, const DesignValues& values);

// Whether a spiral's turns fit inside Do as rings: the innermost ring, on Do - d - 2 (c - 1)
// (s + d) for c rings (a fractional turn takes a whole ring), must be at least d wide (it may
// reach the axis).
bool spiralRingsFit(const Spiral& spiral);

// The turns each layer of a multilayer coil holds: floor(l / d), at least one, of the lengths as
// written (a stored float as its decimal text) and counted as the accurate method counts them, so
// that l = 15, d = 0.3 holds 50.
double turnsPerLayer(float l, float d);

// The single-precision length nearest turns x d that holds the turns in a layer: floor(l / d)
// counts them all.
float layerLengthFor(double turns, float d);

// The layers N turns fill, the last one perhaps partly.
double layersFor(double turns, double perLayer);

}  // namespace tolm
