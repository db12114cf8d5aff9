#pragma once

namespace tolm::accurate {

// The mutual inductance of two coaxial rings of round wire, ring radii R1 and R2 >= a, wire
// radius a (mm), z apart along the axis: Maxwell's mutual inductance averaged over every pair of
// filaments of the two sections, each with the direct current's density, which goes as 1/r. The
// sections may touch but not overlap.
//
// A product Gauss-Legendre rule of `order` points a side over each section, in coordinates that
// close at the point facing the other section and weigh each filament by its 1/r (smooth for a
// ring that reaches the axis). The logarithm of the filaments' distance, which Maxwell's formula
// has where touching sections meet, is taken out of the inner mean and added back exactly (the
// mean of ln|p - q| over a disc is ln of the distance from its centre). Order 10 is within 6E-6
// of the converged mean for touching turns of any proportion. Turns side by side, or of one radius,
// are symmetric in a mirror, which leaves half of the filaments' pairs to compute.
double sectionsMutual(double R1, double R2, double z, double a, int order = 10);

}  // namespace tolm::accurate
