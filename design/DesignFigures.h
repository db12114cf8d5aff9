#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/DesignSolver.h"
#include "design/InductanceMethod.h"
#include "design/Winding.h"

namespace tolm {

enum class MethodChoice { Accurate, Classic };

// The two methods every design is shown by.
struct InductanceMethods {
  InductanceMethod accurate;
  InductanceMethod classic;

  const InductanceMethod& operator[](MethodChoice choice) const {
    return choice == MethodChoice::Accurate ? accurate : classic;
  }
};

// The accurate methods at low frequency and the classic calculations.
InductanceMethods inductanceMethods();

// A method's inductance for a design, or the failure in words where it has none.
struct MethodFigure {
  std::optional<double> nanohenries;
  std::string failure;
};

// A design a user can build, with its inductance by both methods.
struct PracticalDesign {
  DesignValues values;  // the known inputs and the unknown's value
  MethodFigure accurate;
  MethodFigure classic;
  std::optional<double> errorPercent;  // of the chosen method's figure from the target
  std::optional<Winding> winding;
};

struct DesignOutcome {
  DesignSolution solution;
  std::vector<PracticalDesign> designs;  // one for each of the solution's practical values
};

// Solves the problem by the chosen method and shows each practical design by both.
DesignOutcome designFor(const DesignProblem& problem, MethodChoice chosen,
                        const InductanceMethods& methods);

}  // namespace tolm
