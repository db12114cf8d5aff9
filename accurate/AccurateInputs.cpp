#include "accurate/AccurateInputs.h"

#include "structures/DecimalValue.h"

namespace tolm::accurate {

AccurateInputs inputsOf(StructureId structure, const DesignValues& values) {
  const auto v = [](float x) { return decimalValue(x); };
  switch (structure) {
    case StructureId::Wire:
      return {.l = v(values.wire.l), .d = v(values.wire.d)};
    case StructureId::Stub:
      return {.l = v(values.stub.l), .s = v(values.stub.s), .d = v(values.stub.d)};
    case StructureId::Loop:
      return {.d = v(values.loop.d), .Di = v(values.loop.Di), .N = v(values.loop.N)};
    case StructureId::Spiral:
      return {.s = v(values.spiral.s),
              .d = v(values.spiral.d),
              .Do = v(values.spiral.Do),
              .N = v(values.spiral.N)};
    case StructureId::Coil1:
      return {.d = v(values.coil1.d), .Di = v(values.coil1.Di), .N = v(values.coil1.N)};
    case StructureId::Coil2:
      return {.l = v(values.coil2.l),
              .d = v(values.coil2.d),
              .Di = v(values.coil2.Di),
              .N = v(values.coil2.N)};
  }
  return {};
}

double* inputNamed(AccurateInputs& inputs, std::string_view symbol) {
  if (symbol == "l") return &inputs.l;
  if (symbol == "s") return &inputs.s;
  if (symbol == "d") return &inputs.d;
  if (symbol == "Di") return &inputs.Di;
  if (symbol == "Do") return &inputs.Do;
  if (symbol == "N") return &inputs.N;
  return nullptr;
}

}  // namespace tolm::accurate
