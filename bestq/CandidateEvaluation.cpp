#include "bestq/CandidateEvaluation.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "design/DesignSolver.h"
#include "structures/Failure.h"
#include "structures/FieldTable.h"

namespace tolm {
namespace {

constexpr double unlimited = -std::numeric_limits<double>::infinity();

double excessAbove(const std::optional<double>& limit, double value) {
  return limit ? (value - *limit) / *limit : unlimited;
}
double excessBelow(const std::optional<double>& limit, double value) {
  return limit ? (*limit - value) / *limit : unlimited;
}

}  // namespace

double CandidateEvaluation::worstExcess() const {
  return *std::max_element(excess.begin(), excess.end());
}

DesignLimit CandidateEvaluation::worstLimit() const {
  return designLimits[static_cast<std::size_t>(std::max_element(excess.begin(), excess.end()) -
                                               excess.begin())];
}

CandidateEvaluation evaluateCandidate(const BestQRequest& request, const CoilModel& model, double d,
                                      double Di, double pitch) {
  CandidateEvaluation evaluation;
  CoilCandidate& candidate = evaluation.candidate;
  candidate.structure = request.structure;
  Coil1& coil = candidate.values.coil1;
  coil.d = static_cast<float>(d);
  coil.Di = static_cast<float>(Di);
  candidate.pitch = std::max(static_cast<double>(static_cast<float>(pitch)), double{coil.d});
  const double f = request.frequency;
  const InductanceMethod inductanceAtFrequency = [&](StructureId structure,
                                                     const DesignValues& values) {
    return model({structure, values, candidate.pitch}, f).inductance;
  };
  try {
    const DesignProblem problem{request.structure, fieldNamed(request.structure, "N"),
                                candidate.values, request.targetNanohenries};
    coil.N = solveDesign(problem, inductanceAtFrequency).value;
    evaluation.figures = model(candidate, f);
  } catch (const Failure& failure) {
    evaluation.failure = failure.detail().empty() ? failure.what() : failure.detail();
    return evaluation;
  }
  standAgainstLimits(request, evaluation);
  return evaluation;
}

void standAgainstLimits(const BestQRequest& request, CandidateEvaluation& evaluation) {
  const Coil1& coil = evaluation.candidate.values.coil1;
  const CoilFigures& figures = evaluation.figures;
  evaluation.Q =
      2 * std::numbers::pi * request.frequency * figures.inductance * 1e-9 / figures.resistance;
  const DesignLimits& limits = request.limits;
  evaluation.excess = {excessBelow(limits.DiMin, coil.Di),
                       excessAbove(limits.DiMax, coil.Di),
                       excessAbove(limits.DoMax, figures.outerDiameter),
                       excessAbove(limits.lengthMax, figures.windingLength),
                       excessAbove(limits.wireLengthMax, figures.wireLength),
                       excessBelow(request.selfResonanceMin(), figures.selfResonance)};
}

}  // namespace tolm
