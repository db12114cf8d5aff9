#pragma once

#include <array>
#include <cstddef>

namespace tolm {

// The grid the field solver's ratios are tabulated on: d/p (the wire's share of the pitch), l/D
// (the winding's length over its mean diameter), a/delta (the wire's radius in skin depths) and
// D/d (the mean diameter in wire diameters).
struct SolverRatioGrid {
  std::array<double, 9> pitches{1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};
  std::array<double, 6> shapes{0.25, 0.5, 1, 2, 4, 8};
  std::array<double, 7> skins{0.25, 1, 2, 4, 8, 16, 32};
  std::array<double, 3> slendernesses{10, 30, 100};
};
inline constexpr SolverRatioGrid solverRatioGrid{};
inline constexpr std::size_t solverRatioCount = 9 * 6 * 7 * 3;

struct SolverRatio {
  double resistance;  // the field solver's R over the skin-effect model's
  double inductance;  // and its L(f) over the skin-effect model's
};

// The ratios at the grid's points (SolverRatioTable.cpp, written by tools/SolverRatios.cpp).
extern const std::array<SolverRatio, solverRatioCount> solverRatioTable;

}  // namespace tolm
