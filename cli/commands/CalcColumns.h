#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accurate/AccurateInputs.h"
#include "accurate/Inductance.h"
#include "cli/args/InputField.h"
#include "cli/args/InputValue.h"
#include "cli/commands/ElectricalOptions.h"
#include "cli/commands/OptionChoice.h"
#include "cli/output/ColumnSet.h"
#include "formulas/Calculations.h"
#include "structures/FieldTable.h"

namespace tolm {

// One design as computed: the structure's inputs as stored after the guards (as given, when only
// the accurate methods run), and its results.
struct ComputedDesign {
  DesignValues values;
  CalculationOutcome outcome;
  // The design's failure in words: the classic calculation's, or the accurate methods' when only
  // they run; empty when it was computed.
  std::string failure;
  std::optional<accurate::Inductance> accurate;
  std::string accurateFailure;  // in words, when the accurate methods ran and gave no value
  // With electrical options: the figures, or why there are none; whether the turns are spaced
  // (p > d), where the classic formula's close winding does not hold.
  std::optional<frequency::ElectricalFigures> electrical;
  std::string electricalFailure;
  bool spaced = false;
  std::vector<float> electricalInputs;  // as given, in the order of the electrical inputs
  double temperature = 20;              // °C
  frequency::Material material = frequency::Material::Copper;
};

// The columns of a structure's designs, read from the field table, each with how a computed
// design fills it. A design's own record holds the structure, the inputs, the classic results,
// whether a guard value is in use, a note and the failure; a batch adds the results, the flag and
// the failure to the rows it reads. With the accurate methods, their inductance at both frequency
// limits follows (doubles), and beside the classic results the classic error in percent, whether
// the classic result is outside its formula's range, and the accurate methods' failure.
class CalcColumns {
 public:
  // With electrical options the inputs go on with the electrical ones (ElectricalOptions.h) and
  // the record with the electrical figures; the accurate high-frequency figure is then the
  // perfect conductor's limit of the field solution, and a spaced winding's accurate figure its
  // own. With the accurate methods and no electrical options, the figures that cost little (the
  // wire, its DC resistance, the self-capacitance and resonance) are given all the same, and a
  // batch's row may give the electrical inputs.
  explicit CalcColumns(StructureId structure, MethodOption method = MethodOption::Classic,
                       std::optional<ElectricalOptions> electrical = std::nullopt);
  // The columns' values are read through this object, which stays where it was made.
  CalcColumns(const CalcColumns&) = delete;
  CalcColumns& operator=(const CalcColumns&) = delete;

  StructureId structure() const { return structure_; }
  // The inputs, in the order of the field table; each design's input values come in this order.
  const std::vector<InputField>& inputs() const { return inputs_; }

  // A design's own record, and what a batch adds to its row.
  const ColumnSet<ComputedDesign>& record() const { return record_; }
  const ColumnSet<ComputedDesign>& batch() const { return batch_; }

  // The frequencies a sweep of f= will ask for, so that each geometry's figures at all of them
  // come from one solution (its matrices do not depend on f).
  void setSweepFrequencies(std::vector<double> frequencies) {
    sweepFrequencies_ = std::move(frequencies);
  }

  // Computes the design from its input values, in the order of inputs().
  void compute(const std::vector<InputValue>& inputValues, ComputedDesign& design) const;

 private:
  ColumnSet<ComputedDesign> classicResults(bool withNotes) const;
  ColumnSet<ComputedDesign> accurateResults() const;
  void computeClassic(const std::vector<InputValue>& inputValues, ComputedDesign& design) const;
  void computeAccurate(const accurate::AccurateInputs& inputs, ComputedDesign& design) const;
  // The accurate methods' inputs: each value as written, in double precision.
  accurate::AccurateInputs writtenInputs(const std::vector<InputValue>& inputValues) const;
  // The electrical figures; those at a frequency only with atFrequencies.
  ColumnSet<ComputedDesign> electricalResults(bool atFrequencies) const;
  void computeElectrical(const std::vector<InputValue>& inputValues, ComputedDesign& design) const;
  frequency::ElectricalFigures sweptFigures(const frequency::Geometry& geometry,
                                            const frequency::Conditions& conditions,
                                            double f) const;

  StructureId structure_;
  MethodOption method_;
  std::vector<const FieldDescription*> inputFields_;
  const FieldDescription* inductance_;
  std::vector<InputField> inputs_;
  std::optional<ElectricalOptions> electrical_;
  std::size_t electricalFirst_ = 0;  // the first electrical input
  std::vector<bool> electricalNamed_;
  std::vector<InputField> electricalFields_;  // the electrical inputs
  std::vector<double> sweepFrequencies_;
  // The figures of the sweep's geometries at all its frequencies, by geometry and conditions.
  mutable std::map<std::vector<double>, frequency::ElectricalFigures> sweepFigures_;
  ColumnSet<ComputedDesign> record_, batch_;
};

}  // namespace tolm
