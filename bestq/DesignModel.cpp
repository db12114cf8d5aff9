#include "bestq/DesignModel.h"

#include "bestq/TabulatedSolverCoilModel.h"

namespace tolm {

DesignModel designModel() {
  return {tabulatedSolverCoilFigures, "field solver, tabulated",
          "L and R are the field solver's at f as tabulated for the search, within about 2 % of a "
          "full solution; copper at 20 °C; the self-resonance by Knight's helical velocity factor"};
}

}  // namespace tolm
