#pragma once

#include <array>

namespace tolm {

// The inputs and results of all six structures, in the order of the values file. Lengths in
// millimetres, inductances in nanohenries; turns and layers may be fractional.
struct DesignValues {
  struct Wire {
    float l = 0, d = 0, L = 0;
  } wire;
  struct Stub {
    float l = 0, s = 0, d = 0, L = 0;
  } stub;
  struct Loop {
    float Di = 0, d = 0, t = 0, N = 0, L = 0;
  } loop;
  struct Spiral {
    float Do = 0, s = 0, d = 0, Di = 0, N = 0, L = 0;
  } spiral;
  struct Coil1 {
    float Di = 0, d = 0, N = 0, L = 0, l = 0;
  } coil1;
  struct Coil2 {
    float Di = 0, l = 0, k = 0, d = 0, N = 0, L = 0;
  } coil2;
};

inline constexpr int designValueCount = 29;

// The 29 fields in the order of the values file.
inline std::array<float*, designValueCount> fieldsInFileOrder(DesignValues& v) {
  return {&v.wire.l,    &v.wire.d,   &v.wire.L,   &v.stub.l,    &v.stub.s,   &v.stub.d,
          &v.stub.L,    &v.loop.Di,  &v.loop.d,   &v.loop.t,    &v.loop.N,   &v.loop.L,
          &v.spiral.Do, &v.spiral.s, &v.spiral.d, &v.spiral.Di, &v.spiral.N, &v.spiral.L,
          &v.coil1.Di,  &v.coil1.d,  &v.coil1.N,  &v.coil1.L,   &v.coil1.l,  &v.coil2.Di,
          &v.coil2.l,   &v.coil2.k,  &v.coil2.d,  &v.coil2.N,   &v.coil2.L};
}

}  // namespace tolm
