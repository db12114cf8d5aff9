#pragma once

#include <string_view>

namespace tolm {

// What each field's symbol means, as the help texts explain it; lines within 80 columns.
inline constexpr std::string_view fieldGlossary =
    "The fields, lengths in mm unless a unit follows:\n"
    "  l   the length of the wire or the stub; of the multilayer coil (coil2), and of\n"
    "      the one-layer coil (coil1, a result)\n"
    "  s   the gap between the stub's two wires, or between the spiral's turns\n"
    "  d   the wire's diameter, the bare copper for an AWG size; for coil1 also the\n"
    "      pitch, as its turns touch\n"
    "  Di  the inner diameter: of the loop, of either coil's former, and of the\n"
    "      spiral (a result)\n"
    "  Do  the spiral's outer diameter\n"
    "  N   the number of turns\n"
    "  L   the inductance, in nH unless a unit follows (pH, nH, uH or µH, mH, H)\n"
    "  t   the loop's bundle thickness (a result)\n"
    "  k   the multilayer coil's layers (a result)\n";

}  // namespace tolm
