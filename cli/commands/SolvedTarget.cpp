#include "cli/commands/SolvedTarget.h"

#include "structures/Failure.h"

namespace tolm {

SolvedTarget solveTarget(const DesignProblem& problem, MethodChoice method,
                         const InductanceMethods& methods) {
  SolvedTarget target{problem, method, std::nullopt, {}, {}};
  try {
    target.outcome = designFor(problem, method, methods);
  } catch (const Failure& failure) {
    // The reasons a design has none are the solver's own words.
    target.failure = failureText(failure, FailureWording::ForUsers);
  }
  return target;
}

void addElectricalFigures(SolvedTarget& target, const DesignElectrical& electrical) {
  if (!target.outcome) return;
  frequency::Conditions conditions;
  conditions.material = electrical.material;
  conditions.T_C = electrical.T;
  const double frequencies[] = {electrical.f};
  for (const PracticalDesign& design : target.outcome->designs) {
    SolvedTarget::Electrical figures;
    try {
      const frequency::ElectricalFigures e = frequency::electricalFigures(
          geometryOf(target.problem.structure, design.values), conditions, frequencies);
      figures.at = e.atFrequencies.front();
      figures.resonance = e.resonance;
    } catch (const Failure& failure) {
      figures.failure = failureText(failure, FailureWording::Reason);
    }
    target.electrical.push_back(figures);
  }
}

std::string electricalText(const SolvedTarget::Electrical& e,
                           const std::function<std::string(double)>& number) {
  if (!e.failure.empty()) return "electrical: failed: " + e.failure;
  if (!e.at) return {};
  return "at " + number(e.at->f_Hz / 1e6) + " MHz: R = " + number(e.at->R_ohm) +
         " ohm, Q = " + number(e.at->Q) +
         (e.resonance.resonanceBound ? ", resonance below " : ", SRF = ") +
         number(e.resonance.SRF_Hz / 1e6) + " MHz" +
         (e.resonance.resonanceEstimate ? " (estimate)" : "") +
         (e.at->estimate ? " (R and Q estimates)" : "");
}

std::string methodName(MethodChoice method) {
  return method == MethodChoice::Accurate ? "accurate" : "classic";
}

}  // namespace tolm
