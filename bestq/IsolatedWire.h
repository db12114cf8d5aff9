#pragma once

namespace tolm {

// The resistivity of annealed copper at 20 °C (IEC 60028, 1/58 ohm·mm²/m) in ohm·mm.
inline constexpr double copperResistivity = 1e-3 / 58;

// The skin effect in an isolated straight round wire, from the exact solution of the diffusion
// equation in it (frequency::roundWireImpedance), as factors of its DC figures.
struct SkinEffect {
  double resistanceFactor;  // the AC resistance over the DC one, 1 at DC
  double internalFactor;    // the internal inductance over its DC value mu0 / 8 pi, 1 at DC
};

// For a wire of diameter d mm of resistivity rho ohm·mm at f Hz.
SkinEffect isolatedWireSkinEffect(double d, double rho, double f);

}  // namespace tolm
