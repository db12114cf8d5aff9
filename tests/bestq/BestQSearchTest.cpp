#include "bestq/BestQSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bestq/WireSeries.h"
#include "structures/Failure.h"
#include "tests/bestq/StandInModel.h"

namespace tolm {
namespace {

// A few wires of the series, thin to thick, for speed.
const std::vector<double> someWires = {0.2, 0.5, 0.8, 1.0, 1.6, 2.5};

BestQRequest request(double targetNanohenries, double frequency, DesignLimits limits,
                     std::vector<double> wires = someWires) {
  BestQRequest request;
  request.targetNanohenries = targetNanohenries;
  request.frequency = frequency;
  request.limits = limits;
  request.wires = std::move(wires);
  return request;
}

std::string described(const BestDesign& design) {
  const CandidateEvaluation& e = design.evaluation;
  const Coil1& coil = e.candidate.values.coil1;
  return "d=" + std::to_string(coil.d) + " Di=" + std::to_string(coil.Di) +
         " p=" + std::to_string(e.candidate.pitch) + " N=" + std::to_string(coil.N) +
         " Q=" + std::to_string(e.Q);
}

struct Case {
  std::string name;
  BestQRequest request;
};

std::vector<Case> searchCases() {
  std::vector<Case> cases;
  cases.push_back({"can 30 mm wide, 40 mm tall",
                   request(10000, 7e6, {.lengthMax = 40, .DoMax = 30}, awgWireSeries())});
  cases.push_back({"outside diameter only", request(1000, 30e6, {.DoMax = 12})});
  cases.push_back({"length only", request(2000, 10e6, {.lengthMax = 20})});
  cases.push_back(
      {"wire length and a resonance",
       request(5000, 3.5e6,
               {.DiMin = 8, .DiMax = 25, .wireLengthMax = 900, .selfResonanceMin = 30e6})});
  BestQRequest fixedDiameter = request(800, 50e6, {.lengthMax = 15}, metricWireSeries());
  fixedDiameter.fixed.Di = 10;
  cases.push_back({"fixed former", fixedDiameter});
  BestQRequest fixedPitch = request(3000, 14e6, {.DoMax = 25});
  fixedPitch.fixed.pitch = 2;
  cases.push_back({"fixed pitch", fixedPitch});
  BestQRequest fixedWire = request(3000, 14e6, {.lengthMax = 30, .DoMax = 25});
  fixedWire.fixed.d = 0.8;
  cases.push_back({"fixed wire", fixedWire});
  return cases;
}

// Every design reported meets the target within 0.01 % by the model, keeps every limit and the
// fixed inputs, comes with a wire of the series, and they come by falling Q, one for each wire.
TEST(BestQSearch, ReportsOnlyDesignsThatMeetTheTargetAndKeepTheLimits) {
  for (const Case& c : searchCases()) {
    SCOPED_TRACE(c.name);
    const BestQRequest& r = c.request;
    const std::vector<BestDesign> designs = searchBestQ(r, standInFigures);
    ASSERT_FALSE(designs.empty());
    EXPECT_LE(designs.size(), 5U);
    std::vector<float> wires;
    for (const BestDesign& design : designs) {
      SCOPED_TRACE(described(design));
      const CandidateEvaluation& e = design.evaluation;
      const Coil1& coil = e.candidate.values.coil1;
      const CoilFigures again = standInFigures(e.candidate, r.frequency);
      EXPECT_NEAR(again.inductance, r.targetNanohenries, 1e-4 * r.targetNanohenries);
      const DesignLimits& limits = r.limits;
      if (limits.DiMin) {
        EXPECT_GE(coil.Di, *limits.DiMin);
      }
      if (limits.DiMax) {
        EXPECT_LE(coil.Di, *limits.DiMax);
      }
      if (limits.DoMax) {
        EXPECT_LE(again.outerDiameter, *limits.DoMax);
      }
      if (limits.lengthMax) {
        EXPECT_LE(again.windingLength, *limits.lengthMax);
      }
      if (limits.wireLengthMax) {
        EXPECT_LE(again.wireLength, *limits.wireLengthMax);
      }
      EXPECT_GE(again.selfResonance, r.selfResonanceMin());
      EXPECT_GE(e.candidate.pitch, coil.d);
      if (r.fixed.Di) {
        EXPECT_EQ(coil.Di, static_cast<float>(*r.fixed.Di));
      }
      if (r.fixed.pitch) {
        EXPECT_EQ(e.candidate.pitch, static_cast<float>(*r.fixed.pitch));
      }
      if (r.fixed.d) {
        EXPECT_EQ(coil.d, static_cast<float>(*r.fixed.d));
      } else {
        EXPECT_TRUE(std::any_of(r.wires.begin(), r.wires.end(),
                                [&](double d) { return static_cast<float>(d) == coil.d; }));
      }
      EXPECT_EQ(std::count(wires.begin(), wires.end(), coil.d), 0);
      wires.push_back(coil.d);
    }
    EXPECT_TRUE(std::is_sorted(designs.begin(), designs.end(), [](const auto& a, const auto& b) {
      return a.evaluation.Q > b.evaluation.Q;
    }));
  }
}

// For each wire, a grid 60 diameters by 40 pitches fine over the same free inputs finds no design
// that keeps the limits with a Q more than 1 % above the search's best with that wire.
TEST(BestQSearch, NoFineGridFindsAQMoreThanOnePercentHigher) {
  struct GridCase {
    std::string name;
    BestQRequest request;
    double DiLow, DiHigh;
  };
  const std::vector<GridCase> cases = {
      {"can", request(10000, 7e6, {.lengthMax = 40, .DoMax = 30}), 5, 30},
      {"length only", request(2000, 10e6, {.lengthMax = 20}), 3, 150},
      {"resonance", request(20000, 2e6, {.DoMax = 60, .selfResonanceMin = 12e6}), 5, 60},
  };
  int searched = 0;
  for (const GridCase& c : cases) {
    for (double d : {0.08, 0.5, 1.15, 1.6}) {
      SCOPED_TRACE(c.name + ", d = " + std::to_string(d));
      BestQRequest withWire = c.request;
      withWire.fixed.d = d;
      double best = 0;
      try {
        best = searchBestQ(withWire, standInFigures).front().evaluation.Q;
      } catch (const Failure&) {
        // Then the grid finds none either (1.6 mm wire cannot give 10 uH in the can).
      }
      double gridBest = 0;
      for (int i = 0; i <= 60; ++i)
        for (int j = 0; j <= 40; ++j) {
          const double Di = c.DiLow + (c.DiHigh - c.DiLow) * i / 60;
          const double pitch = d * (1 + (widestPitchRatio - 1) * j / 40);
          const CandidateEvaluation e = evaluateCandidate(withWire, standInFigures, d, Di, pitch);
          if (e.keepsLimits()) gridBest = std::max(gridBest, e.Q);
        }
      EXPECT_LE(gridBest, best * 1.01);
      if (best > 0) ++searched;
    }
  }
  EXPECT_EQ(searched, 11);
}

TEST(BestQSearch, NamesTheLimitsTheBestDesignStandsAt) {
  const std::vector<BestDesign> designs =
      searchBestQ(request(10000, 7e6, {.lengthMax = 40, .DoMax = 30}), standInFigures);
  EXPECT_EQ(designs.front().binding, (std::vector<std::string>{"Do_max", "length_max"}));
}

TEST(BestQSearch, ATighterLengthLimitLowersTheBestQ) {
  double previous = 0;
  for (double lengthMax : {10.0, 20.0, 40.0}) {
    const double Q =
        searchBestQ(request(10000, 7e6, {.lengthMax = lengthMax, .DoMax = 30}), standInFigures)
            .front()
            .evaluation.Q;
    EXPECT_GT(Q, previous) << "length_max " << lengthMax;
    previous = Q;
  }
}

TEST(BestQSearch, GivesTheSameDesignsForTheSameRequest) {
  const BestQRequest r = request(3000, 14e6, {.lengthMax = 30, .DoMax = 25});
  const std::vector<BestDesign> first = searchBestQ(r, standInFigures);
  const std::vector<BestDesign> second = searchBestQ(r, standInFigures);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].evaluation.candidate.values.coil1.Di,
              second[i].evaluation.candidate.values.coil1.Di);
    EXPECT_EQ(first[i].evaluation.candidate.pitch, second[i].evaluation.candidate.pitch);
    EXPECT_EQ(first[i].evaluation.Q, second[i].evaluation.Q);
  }
}

// With no design inside the limits, the failure names the limit that rules them out.
TEST(BestQSearch, NamesTheLimitThatRulesEveryDesignOut) {
  struct Refusal {
    BestQRequest request;
    std::string says;
  };
  const std::vector<Refusal> refusals = {
      {request(10000, 7e6, {.lengthMax = 0.5, .DoMax = 30}), "length_max rules out every design"},
      {request(10000, 7e6, {.DoMax = 30, .selfResonanceMin = 500e6}),
       "SRF_min rules out every design"},
      {request(100000, 1e6, {.DoMax = 30, .wireLengthMax = 200}),
       "wire_length_max rules out every design"},
  };
  for (const Refusal& refusal : refusals) {
    try {
      searchBestQ(refusal.request, standInFigures);
      ADD_FAILURE() << "no failure for " << refusal.says;
    } catch (const Failure& failure) {
      EXPECT_NE(failure.detail().find(refusal.says), std::string::npos) << failure.detail();
      EXPECT_EQ(failure.detail().find('\n'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tolm
