#pragma once

namespace tolm {

// The resistivity of annealed copper at 20 °C (IEC 60028, 1/58 ohm·mm²/m) in ohm·mm.
inline constexpr double copperResistivity = 1e-3 / 58;

// The skin effect in an isolated straight round wire, from the exact solution of the diffusion
// equation in it: the internal impedance per length is (k rho / 2 pi a) I0(ka) / I1(ka) with
// k = (1 + j) / delta (Ramo, Whinnery and Van Duzer, Fields and Waves in Communication
// Electronics, sec. 5.12).
struct SkinEffect {
  double resistanceFactor;  // the AC resistance over the DC one, 1 at DC
  double internalFactor;    // the internal inductance over its DC value mu0 / 8 pi, 1 at DC
};

// For a wire of diameter d mm of resistivity rho ohm·mm at f Hz.
SkinEffect isolatedWireSkinEffect(double d, double rho, double f);

}  // namespace tolm
