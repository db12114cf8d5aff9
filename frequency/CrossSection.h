#pragma once

#include <vector>

namespace tolm::frequency {

// A point of a cell's quadrature rule: its offset from the wire's centre and its weight.
struct CellPoint {
  double x, y, weight;
};

// One cell of a round wire's cross-section. x is along the ring's radius (outward) or, for a
// straight line, towards the other wire; y along the axis. The cell carries a uniform current.
struct Cell {
  double x, y;     // its centroid, from the wire's centre
  double section;  // its area (volume cells) or its width (surface panels), mm² or mm
  double gmd;      // the geometric mean distance of its section from itself
  double size;     // its largest extent
  int mirror;      // the cell reflected in y -> -y
  std::vector<CellPoint> points;  // a quadrature rule over its section, for near cells
};

// The cells of a wire of radius a: `surface` panels carry a surface current (the perfect
// conductor's limit), volume cells fill the section.
struct CrossSection {
  double radius;
  bool surface;
  std::vector<Cell> cells;
};

// Volume cells in rings graded towards the surface, where the current crowds: the outermost ring
// is about half a skin depth thick (at least a/100, at most a/3), each one further in 1.5 times
// thicker, down to a central disc; a ring is cut into at most `sectors` sectors (an even number)
// of about 2.5 times its thickness. Symmetric in y.
CrossSection volumeCells(double a, double skinDepth, int sectors, double first = 0.5,
                         double growth = 1.5);

// `panels` equal panels around the surface (an even number), symmetric in y.
CrossSection surfacePanels(double a, int panels);

}  // namespace tolm::frequency
