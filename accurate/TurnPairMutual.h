#pragma once

namespace tolm::accurate {

// Where the filaments that stand for a turn (equivalentFilaments) fall short: a turn fatter than
// this a/R, within this many wire diameters (centre to centre) of the other turn. Against the mean
// over both sections, touching turns one above the other are 1.1E-4 off at a/R = 0.6 and 1.2E-3
// at 0.95; at this distance any pair is within 7E-5.
inline constexpr double fatTurnFrom = 0.6;
inline constexpr double nearTurnsWithin = 2.5;

// Two turns' mutual inductance, ring radii R1 and R2, wire radius a, z apart along the axis: for
// a near pair with a fat turn the mean over both sections (sectionsMutual), for any other the
// turns' filaments. Radii below a occur only where sums interpolate between turns; they take the
// filaments.
double turnPairMutual(double R1, double R2, double z, double a);

}  // namespace tolm::accurate
