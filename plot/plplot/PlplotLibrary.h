#pragma once

#include <plplot.h>

namespace tolm {

// The PLplot functions the adapter calls, by their names in the library (the header's pladv is
// c_pladv), each typed as the header declares it.
// clang-format off
#define TOLM_PLPLOT_FUNCTIONS(X) \
  X(c_pladv) \
  X(c_plbox) \
  X(c_plcol0) \
  X(c_plend1) \
  X(c_plinit) \
  X(c_pllegend) \
  X(c_plline) \
  X(c_pllsty) \
  X(c_plmkstrm) \
  X(c_plmtex) \
  X(c_plpoin) \
  X(c_plptex) \
  X(c_plschr) \
  X(c_plscmap0) \
  X(c_plsdev) \
  X(c_plslabelfunc) \
  X(c_plspage) \
  X(c_plvpor) \
  X(c_plwidth) \
  X(c_plwind) \
  X(plsabort) \
  X(plsfile)
// clang-format on

struct PlplotLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name the member declares.
#define TOLM_PLPLOT_MEMBER(name) decltype(&::name) name;
  TOLM_PLPLOT_FUNCTIONS(TOLM_PLPLOT_MEMBER)
#undef TOLM_PLPLOT_MEMBER
  // PLplot's directory of drivers: PLPLOT_DRV_DIR, else the one it was built with. The library
  // exports it for its bindings but declares it only in its private header.
  const char* (*plGetDrvDir)();
};

// PLplot (libplplot.so.17), loaded at the first plot and kept for the rest of the run, so that the
// program otherwise starts without it and the libraries it brings along. Throws Failure ("Device
// unavailable") where it is missing.
const PlplotLibrary& plplotLibrary();

}  // namespace tolm
