#include "design/DesignSolver.h"
#include "design/NoDesign.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "design/PracticalValues.h"
#include "design/UnknownRange.h"
#include "structures/Failure.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

// Within this of the target, a solution is taken; beyond it the inductance jumps there.
constexpr double solutionTolerance = 1e-4;
constexpr std::uintmax_t refinementSteps = 200;
// A figure's own rounding: a few units of single precision, the coarser of the methods' figures.
// A rise or fall within it is no peak.
constexpr double figureRounding = 1e-6;

bool clearlyAbove(double a, double b) {
  return a - b > figureRounding * std::fabs(b);
}

struct Point {
  double x = 0;
  double L = 0;
};

// The method's inductance at single-precision values of the unknown, keeping the evaluation
// nearest the target.
class Evaluation {
 public:
  Evaluation(const DesignProblem& problem, const InductanceMethod& method)
      : problem_(problem), method_(method), values_(problem.values) {}

  Point at(double x) {
    const float value = static_cast<float>(x);
    problem_.unknown->of(values_) = value;
    const Point point{value, method_(problem_.structure, values_)};
    if (!std::isfinite(point.L))
      refuseDesign("no finite inductance at " + named(value) + " (" + reasonNumber(point.L) +
                   " nH)");
    if (!best_ || distance(point) < distance(*best_)) best_ = point;
    return point;
  }

  double distance(const Point& point) const {
    return std::fabs(point.L - problem_.targetNanohenries);
  }
  Point best() const { return *best_; }
  std::string symbol() const { return std::string(problem_.unknown->symbol); }
  std::string named(double x) const { return symbol() + " = " + reasonNumber(x) + unit(); }
  std::string describe(const Point& point) const {
    return reasonNumber(point.L) + " nH at " + named(point.x);
  }

 private:
  std::string unit() const {
    return problem_.unknown->unit.empty() ? "" : " " + std::string(problem_.unknown->unit);
  }

  const DesignProblem& problem_;
  const InductanceMethod& method_;
  DesignValues values_;
  std::optional<Point> best_;
};

// The scan's next point from the least end toward the other, doubling the step each time.
class Scan {
 public:
  explicit Scan(const UnknownRange& range) : range_(range) {}

  double first() const { return range_.leastEnd == LeastEnd::Low ? range_.low : range_.high; }
  bool atFarEnd(double x) const {
    return range_.leastEnd == LeastEnd::Low ? x >= range_.high : x <= range_.low;
  }
  double next(double x) {
    if (range_.leastEnd == LeastEnd::High) return std::max(x / 2, range_.low);
    offset_ = offset_ == 0 ? range_.step : offset_ * 2;
    return std::min(range_.low + offset_, range_.high);
  }
  const std::string& beyondFirst() const {
    return range_.leastEnd == LeastEnd::Low ? range_.beyondLow : range_.beyondHigh;
  }
  const std::string& beyondFar() const {
    return range_.leastEnd == LeastEnd::Low ? range_.beyondHigh : range_.beyondLow;
  }

 private:
  const UnknownRange& range_;
  double offset_ = 0;
};

// Where the inductance falls between two scan points, its peak between them; a single-precision
// unknown resolves 24 bits.
Point peakBetween(Evaluation& evaluation, Point from, Point to) {
  std::uintmax_t steps = refinementSteps;
  const auto peak = boost::math::tools::brent_find_minima(
      [&](double x) { return -evaluation.at(x).L; }, std::min(from.x, to.x), std::max(from.x, to.x),
      std::numeric_limits<float>::digits, steps);
  return evaluation.at(peak.first);
}

[[noreturn]] void refuseNotMonotonic(const Evaluation& evaluation, const Point& peak) {
  refuseDesign("the inductance is not monotonic in " + evaluation.symbol() + ": it peaks near " +
               evaluation.describe(peak) + ", short of the target");
}

// Two points whose inductances lie either side of the target, or a point that meets it. Where the
// inductance falls before it reaches the target, or stops short of it at the far end, its peak
// lies beyond the last two points before, and the rising part ends there.
std::pair<Point, Point> bracketTarget(Evaluation& evaluation, const UnknownRange& range,
                                      double target) {
  Scan scan(range);
  Point previous = evaluation.at(scan.first());
  Point beforePrevious = previous;
  if (previous.L > target)
    refuseDesign("the target needs " + scan.beyondFirst() + "; " + evaluation.describe(previous) +
                 " is already more");
  while (previous.L < target) {
    if (scan.atFarEnd(previous.x)) {
      // A peak between the last points would not show as a fall.
      const Point peak = peakBetween(evaluation, beforePrevious, previous);
      if (peak.L >= target) return {beforePrevious, peak};
      if (clearlyAbove(peak.L, previous.L)) refuseNotMonotonic(evaluation, peak);
      refuseDesign("the target needs " + scan.beyondFar() + "; " + evaluation.describe(previous) +
                   " is the most");
    }
    const Point point = evaluation.at(scan.next(previous.x));
    if (point.L >= target && point.L > previous.L) return {previous, point};
    if (clearlyAbove(previous.L, point.L)) {
      const Point peak = peakBetween(evaluation, beforePrevious, point);
      if (peak.L >= target) return {beforePrevious, peak};
      refuseNotMonotonic(evaluation, peak);
    }
    beforePrevious = previous;
    previous = point;
  }
  return {previous, previous};
}

// Done when the ends are the same or neighbouring single-precision values.
bool withinSingleResolution(double a, double b) {
  const float low = static_cast<float>(std::min(a, b)), high = static_cast<float>(std::max(a, b));
  return high <= std::nextafter(low, std::numeric_limits<float>::infinity());
}

// The refined value, and where the inductance steps across the target instead of meeting it, the
// two neighbouring values either side of the step.
struct Refinement {
  float value = 0;
  std::optional<std::pair<Point, Point>> step;
};

Refinement refine(Evaluation& evaluation, std::pair<Point, Point> bracket, double target) {
  auto [a, b] = bracket;
  if (a.x == b.x) return {static_cast<float>(a.x), std::nullopt};
  if (a.x > b.x) std::swap(a, b);
  std::uintmax_t steps = refinementSteps;
  std::pair<double, double> ends;
  try {
    ends = boost::math::tools::toms748_solve(
        [&](double x) { return evaluation.at(x).L - target; }, a.x, b.x, a.L - target, b.L - target,
        [](double low, double high) { return withinSingleResolution(low, high); }, steps);
  } catch (const std::domain_error& error) {
    // Boost's own words: the ends do not bracket the target, or the inductance is not a number.
    refuseDesign(error.what());
  } catch (const boost::math::evaluation_error& error) {
    refuseDesign(error.what());
  }
  const Point best = evaluation.best();
  if (evaluation.distance(best) <= solutionTolerance * target)
    return {static_cast<float>(best.x), std::nullopt};
  return {static_cast<float>(best.x),
          std::pair{evaluation.at(ends.first), evaluation.at(ends.second)}};
}

}  // namespace

DesignSolution solveDesign(const DesignProblem& problem, const InductanceMethod& method) {
  checkKnownInputs(problem);
  const UnknownRange range = rangeOf(problem);
  Evaluation evaluation(problem, method);
  const double target = problem.targetNanohenries;
  const Refinement refinement =
      refine(evaluation, bracketTarget(evaluation, range, target), target);
  DesignSolution solution;
  solution.value = refinement.value;
  if (!refinement.step) {
    solution.practicalValues = practicalValuesAround(range, solution.value);
    return solution;
  }
  const auto [below, above] = *refinement.step;
  // A winding built in whole steps may change its inductance only from one to the next.
  if (range.wholeStep == 0)
    refuseDesign("no value gives the target: the inductance jumps from " + reasonNumber(below.L) +
                 " to " + reasonNumber(above.L) + " nH at " + evaluation.named(above.x));
  solution.exact = false;
  solution.value = static_cast<float>(above.x);
  solution.practicalValues =
      practicalValuesAcross(range, static_cast<float>(below.x), static_cast<float>(above.x));
  return solution;
}

}  // namespace tolm
