#pragma once

#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "cli/commands/ElectricalOptions.h"
#include "design/DesignFigures.h"

namespace tolm {

// One target as tolm design shows it: the problem, and its designs or why there are none.
struct SolvedTarget {
  DesignProblem problem;
  MethodChoice method = MethodChoice::Accurate;
  std::optional<DesignOutcome> outcome;
  std::string failure;  // in words, when there is no outcome
  // With a frequency: each design's figures there, close-wound, or why there are none.
  struct Electrical {
    std::optional<frequency::AtFrequency> at;
    frequency::SelfResonance resonance;
    std::string failure;
  };
  std::vector<Electrical> electrical;
};

// What tolm design's electrical options ask: the material, the frequency and the temperature.
struct DesignElectrical {
  frequency::Material material;
  double f;
  double T;
};

// A design's electrical figures in words, its numbers written by `number`: "at 7 MHz: R = ...,
// Q = ..., SRF = ... MHz", or why there are none.
std::string electricalText(const SolvedTarget::Electrical& electrical,
                           const std::function<std::string(double)>& number);

// Each design's electrical figures at the frequency.
void addElectricalFigures(SolvedTarget& target, const DesignElectrical& electrical);

// Solves the problem by the chosen method; a Failure is kept in words.
SolvedTarget solveTarget(const DesignProblem& problem, MethodChoice method,
                         const InductanceMethods& methods);

// The method's name on the command line and in the output: "accurate" or "classic".
std::string methodName(MethodChoice method);

}  // namespace tolm
