#include "bestq/WireOptimum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlopt.hpp>
#include <numbers>
#include <utility>
#include <vector>

#include "design/BuildLimits.h"

namespace tolm {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr int gridDiameters = 9;
constexpr int gridPitches = 5;
constexpr std::size_t optimiserStarts = 3;
constexpr int mostOptimiserSteps = 300;
// The optimiser's -ln Q where no turns give the target: worse than any real coil.
constexpr double unsolvedCost = 1e3;

// A searched input: fixed at low, or free within [low, high].
struct Range {
  double low = 0, high = 0;
  bool free() const { return high > low; }
};

using Point = std::vector<double>;

// The optimiser's inputs are those of ln Di and p / d that are free.
class WireSearch {
 public:
  WireSearch(const BestQRequest& request, const CoilModel& model, double d)
      : request_(request),
        model_(model),
        d_(static_cast<float>(d)),
        logDi_(diameterRange()),
        ratio_(pitchRatioRange()) {
    if (logDi_.free()) free_.push_back(logDi_);
    if (ratio_.free()) free_.push_back(ratio_);
  }

  WireOptimum run() {
    for (const Point& start : gridStarts()) optimise(start, 8);
    // A second run from the best, with a finer first step, gets past an early stop.
    if (!free_.empty() && optimum_.best) optimise(pointOf(*optimum_.best), 64);
    optimum_.evaluations = static_cast<int>(tried_.size());
    return std::move(optimum_);
  }

 private:
  // Di from the lowest the limits allow (a hundredth of the wire, as tolm design takes it) to
  // the highest that Di_max, Do_max and the wire of one turn allow, both ends single-precision
  // values inside the limits.
  Range diameterRange() const {
    const DesignLimits& limits = request_.limits;
    if (request_.fixed.Di) return {std::log(*request_.fixed.Di), std::log(*request_.fixed.Di)};
    float low = static_cast<float>(std::max(limits.DiMin.value_or(0.0), d_ / 100.0));
    while (limits.DiMin && low < *limits.DiMin) low = std::nextafter(low, infinity);
    float high = static_cast<float>(maxLengthMillimetres);
    if (limits.DiMax) high = std::min(high, static_cast<float>(*limits.DiMax));
    if (limits.DoMax) high = std::min(high, static_cast<float>(*limits.DoMax - 2.0 * d_));
    if (limits.wireLengthMax)
      high = std::min(high, static_cast<float>(*limits.wireLengthMax / std::numbers::pi - d_));
    while (high > low && !keepsDiameterLimits(high)) high = std::nextafter(high, 0.0F);
    return {std::log(double{low}), std::log(double{std::max(low, high)})};
  }

  bool keepsDiameterLimits(float Di) const {
    const DesignLimits& limits = request_.limits;
    return (!limits.DiMax || Di <= *limits.DiMax) &&
           (!limits.DoMax || double{Di} + 2.0 * d_ <= *limits.DoMax);
  }

  Range pitchRatioRange() const {
    if (request_.fixed.pitch) {
      const double ratio = std::max(1.0, *request_.fixed.pitch / d_);
      return {ratio, ratio};
    }
    return {1, widestPitchRatio};
  }

  const CandidateEvaluation& at(const double* x) {
    std::size_t i = 0;
    const double u = logDi_.free() ? std::clamp(x[i++], logDi_.low, logDi_.high) : logDi_.low;
    const double v = ratio_.free() ? std::clamp(x[i], ratio_.low, ratio_.high) : ratio_.low;
    return at(std::exp(u), v * d_);
  }

  Point pointOf(const CandidateEvaluation& evaluation) const {
    Point x;
    if (logDi_.free()) x.push_back(std::log(double{evaluation.candidate.values.coil1.Di}));
    if (ratio_.free()) x.push_back(evaluation.candidate.pitch / d_);
    return x;
  }

  // Each point, as the single-precision inputs it gives, is evaluated once.
  const CandidateEvaluation& at(double Di, double pitch) {
    const auto key = std::pair{static_cast<float>(Di), static_cast<float>(pitch)};
    const auto found = tried_.find(key);
    if (found != tried_.end()) return found->second;
    CandidateEvaluation evaluation = evaluateCandidate(request_, model_, d_, Di, pitch);
    keep(evaluation);
    return tried_.emplace(key, std::move(evaluation)).first->second;
  }

  void keep(const CandidateEvaluation& evaluation) {
    if (evaluation.failure) {
      if (optimum_.failure.empty()) optimum_.failure = *evaluation.failure;
    } else if (evaluation.keepsLimits()) {
      if (!optimum_.best || evaluation.Q > optimum_.best->Q) optimum_.best = evaluation;
    } else if (!optimum_.nearest || evaluation.worstExcess() < optimum_.nearest->worstExcess()) {
      optimum_.nearest = evaluation;
    }
  }

  static double cost(const CandidateEvaluation& evaluation) {
    return evaluation.failure ? unsolvedCost : -std::log(evaluation.Q);
  }

  // Lower is better: a point that keeps the limits by its cost, else by how far it breaks them,
  // and last one that gives no design.
  static std::pair<int, double> rank(const CandidateEvaluation& evaluation) {
    if (evaluation.failure) return {2, 0};
    if (evaluation.keepsLimits()) return {0, cost(evaluation)};
    return {1, evaluation.worstExcess()};
  }

  static double gridPoint(const Range& range, int i, int count) {
    return count == 1 ? range.low : range.low + (range.high - range.low) * i / (count - 1);
  }

  // The best few points of the grid that give a design, the best first.
  std::vector<Point> gridStarts() {
    std::vector<std::pair<std::pair<int, double>, Point>> ranked;
    Point x(free_.size());
    const int first = free_.empty() ? 1 : gridDiameters;
    const int second = free_.size() < 2 ? 1 : gridPitches;
    for (int i = 0; i < first; ++i) {
      for (int j = 0; j < second; ++j) {
        if (!free_.empty()) x[0] = gridPoint(free_[0], i, first);
        if (free_.size() > 1) x[1] = gridPoint(free_[1], j, second);
        ranked.emplace_back(rank(at(x.data())), x);
      }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Point> starts;
    for (const auto& [pointRank, point] : ranked)
      if (!free_.empty() && starts.size() < optimiserStarts && pointRank.first < 2)
        starts.push_back(point);
    return starts;
  }

  struct Constraint {
    WireSearch* search;
    DesignLimit limit;
  };

  static double costAt(unsigned /*n*/, const double* x, double* /*gradient*/, void* data) {
    return cost(static_cast<WireSearch*>(data)->at(x));
  }

  static double excessAt(unsigned /*n*/, const double* x, double* /*gradient*/, void* data) {
    const auto& [search, limit] = *static_cast<const Constraint*>(data);
    const CandidateEvaluation& evaluation = search->at(x);
    return evaluation.failure ? 1.0 : evaluation.excess[static_cast<std::size_t>(limit)];
  }

  void optimise(Point x, double stepsAcross) {
    nlopt::opt optimiser(nlopt::LN_COBYLA, static_cast<unsigned>(free_.size()));
    Point low, high, step;
    for (const Range& range : free_) {
      low.push_back(range.low);
      high.push_back(range.high);
      step.push_back((range.high - range.low) / stepsAcross);
    }
    optimiser.set_lower_bounds(low);
    optimiser.set_upper_bounds(high);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::clamp(x[i], low[i], high[i]);
    optimiser.set_initial_step(step);
    optimiser.set_xtol_rel(1e-4);
    optimiser.set_ftol_abs(1e-4);  // in ln Q: Q to 0.01 %
    optimiser.set_maxeval(mostOptimiserSteps);
    optimiser.set_min_objective(&WireSearch::costAt, this);
    // Di's own limits are the bounds; the others are constraints.
    std::vector<Constraint> constraints;
    for (DesignLimit limit : {DesignLimit::DoMax, DesignLimit::lengthMax,
                              DesignLimit::wireLengthMax, DesignLimit::selfResonanceMin})
      if (limitGiven(limit)) constraints.push_back({this, limit});
    for (Constraint& constraint : constraints)
      optimiser.add_inequality_constraint(&WireSearch::excessAt, &constraint, 0);
    double value = 0;
    try {
      optimiser.optimize(x, value);
    } catch (const std::exception&) {
      // A stop for round-off leaves the points tried so far, the best of which is kept.
    }
  }

  bool limitGiven(DesignLimit limit) const {
    const DesignLimits& limits = request_.limits;
    switch (limit) {
      case DesignLimit::DiMin:
        return limits.DiMin.has_value();
      case DesignLimit::DiMax:
        return limits.DiMax.has_value();
      case DesignLimit::DoMax:
        return limits.DoMax.has_value();
      case DesignLimit::lengthMax:
        return limits.lengthMax.has_value();
      case DesignLimit::wireLengthMax:
        return limits.wireLengthMax.has_value();
      case DesignLimit::selfResonanceMin:
        return true;
    }
    return false;
  }

  const BestQRequest& request_;
  const CoilModel& model_;
  double d_;
  Range logDi_, ratio_;
  std::vector<Range> free_;
  std::map<std::pair<float, float>, CandidateEvaluation> tried_;
  WireOptimum optimum_;
};

}  // namespace

WireOptimum bestWithWire(const BestQRequest& request, const CoilModel& model, double d) {
  return WireSearch(request, model, d).run();
}

}  // namespace tolm
