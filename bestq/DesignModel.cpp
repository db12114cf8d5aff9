#include "bestq/DesignModel.h"

#include "bestq/SkinEffectCoilModel.h"

namespace tolm {

DesignModel designModel() {
  return {skinEffectCoilFigures, "isolated-wire skin effect",
          "R is the skin-effect resistance of the wire as if straight and alone, without the "
          "crowding between turns, so Q is an upper bound and close winding is favoured; the "
          "self-resonance is an estimate from Medhurst's self-capacitance"};
}

}  // namespace tolm
