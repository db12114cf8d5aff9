#include "design/DesignFigures.h"

#include "structures/Failure.h"

namespace tolm {
namespace {

MethodFigure figureOf(const InductanceMethod& method, StructureId structure,
                      const DesignValues& values) {
  try {
    return {method(structure, values), {}};
  } catch (const Failure& failure) {
    return {std::nullopt, failureText(failure, FailureWording::ForUsers)};
  }
}

}  // namespace

DesignOutcome designFor(const DesignProblem& problem, MethodChoice chosen,
                        const InductanceMethods& methods) {
  DesignOutcome outcome{solveDesign(problem, methods[chosen]), {}};
  for (float value : outcome.solution.practicalValues) {
    PracticalDesign design;
    design.values = problem.values;
    problem.unknown->of(design.values) = value;
    design.accurate = figureOf(methods.accurate, problem.structure, design.values);
    design.classic = figureOf(methods.classic, problem.structure, design.values);
    const MethodFigure& figure =
        chosen == MethodChoice::Accurate ? design.accurate : design.classic;
    if (figure.nanohenries)
      design.errorPercent =
          (*figure.nanohenries - problem.targetNanohenries) / problem.targetNanohenries * 100;
    design.winding = windingOf(problem.structure, design.values);
    outcome.designs.push_back(std::move(design));
  }
  return outcome;
}

}  // namespace tolm
