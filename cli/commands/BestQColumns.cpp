#include "cli/commands/BestQColumns.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands/BestQText.h"

namespace tolm {
namespace {

using Columns = ColumnSet<BestQRow>;
using DesignValue = std::function<OutputValue(const BestDesign&, const BestQRequest&)>;

OutputColumn namedColumn(ColumnRole role, const std::string& name) {
  return {role, name, "", name, {name}};
}

// Figures of the model are shown to single precision, as the inputs they come from are held.
OutputValue single(double value) {
  return static_cast<float>(value);
}
OutputValue optionalSingle(const std::optional<double>& value) {
  return value ? single(*value) : OutputValue{};
}

// A value of each design: its CSV name and its JSON keys within the design.
struct DesignColumn {
  std::string name;
  std::vector<std::string> keys;
  DesignValue value;
};

std::vector<DesignColumn> designColumns() {
  const auto coil = [](float Coil1::*field) {
    return [field](const BestDesign& design, const BestQRequest&) -> OutputValue {
      return design.evaluation.candidate.values.coil1.*field;
    };
  };
  const auto figure = [](double CoilFigures::*field) {
    return [field](const BestDesign& design, const BestQRequest&) {
      return single(design.evaluation.figures.*field);
    };
  };
  return {
      {"Di_mm", {"inputs", "Di_mm"}, coil(&Coil1::Di)},
      {"d_mm", {"inputs", "d_mm"}, coil(&Coil1::d)},
      {"N", {"inputs", "N"}, coil(&Coil1::N)},
      {"p_mm",
       {"inputs", "p_mm"},
       [](const BestDesign& design, const BestQRequest&) {
         return single(design.evaluation.candidate.pitch);
       }},
      {"accurate_L_nH",
       {"L_nH", "accurate"},
       [](const BestDesign& design, const BestQRequest&) -> OutputValue {
         return design.evaluation.figures.inductance;
       }},
      {"classic_L_nH",
       {"L_nH", "classic"},
       [](const BestDesign& design, const BestQRequest&) {
         return optionalSingle(design.classicInductance);
       }},
      {"error_percent",
       {"error_percent"},
       [](const BestDesign& design, const BestQRequest& request) {
         const double target = request.targetNanohenries;
         return single((design.evaluation.figures.inductance - target) / target * 100);
       }},
      {"Q",
       {"Q"},
       [](const BestDesign& design, const BestQRequest&) { return single(design.evaluation.Q); }},
      {"R_ohm", {"R_ohm"}, figure(&CoilFigures::resistance)},
      {"SRF_MHz",
       {"SRF_MHz"},
       [](const BestDesign& design, const BestQRequest&) {
         return single(design.evaluation.figures.selfResonance / 1e6);
       }},
      {"wire_length_mm", {"wire_length_mm"}, figure(&CoilFigures::wireLength)},
      {"winding_length_mm", {"winding", "length_mm"}, figure(&CoilFigures::windingLength)},
      {"layers",
       {"winding", "layers"},
       [](const BestDesign&, const BestQRequest&) -> OutputValue { return 1.0F; }},
      {"outer_diameter_mm", {"winding", "outer_diameter_mm"}, figure(&CoilFigures::outerDiameter)},
      {"binding",
       {"binding"},
       [](const BestDesign& design, const BestQRequest&) -> OutputValue {
         return bindingText(design.binding);
       }},
  };
}

// The design's value, nothing where the target has no such design.
Columns::ValueOf ofDesign(std::optional<std::size_t> index, DesignValue value) {
  return [index, value = std::move(value)](const BestQRow& row) -> OutputValue {
    const std::size_t at = index.value_or(row.design);
    if (at >= row.target.designs.size()) return {};
    return value(row.target.designs[at], row.target.request);
  };
}

OutputValue optionalValue(const std::optional<double>& value) {
  return value ? OutputValue{static_cast<float>(*value)} : OutputValue{};
}

// The target: what was asked, the inputs fixed and the limits.
Columns targetColumns(StructureId structure, const DesignModel& model) {
  Columns columns;
  columns.add(namedColumn(ColumnRole::Structure, "structure"), [structure](const BestQRow&) {
    return OutputValue{std::string(describe(structure).title)};
  });
  columns.add(namedColumn(ColumnRole::Result, "best"),
              [](const BestQRow&) { return OutputValue{std::string("Q")}; });
  columns.add(namedColumn(ColumnRole::Input, "target_nH"), [](const BestQRow& row) {
    return OutputValue{static_cast<float>(row.target.request.targetNanohenries)};
  });
  columns.add(namedColumn(ColumnRole::Input, "f_Hz"), [](const BestQRow& row) {
    return OutputValue{static_cast<float>(row.target.request.frequency)};
  });
  using Fixed = std::optional<double> FixedInputs::*;
  for (const auto& entry :
       {std::pair{"Di_mm", Fixed{&FixedInputs::Di}}, std::pair{"d_mm", Fixed{&FixedInputs::d}},
        std::pair{"p_mm", Fixed{&FixedInputs::pitch}}}) {
    const std::string key = entry.first;
    const Fixed field = entry.second;
    columns.add(
        {ColumnRole::Input, key, "", "fixed_" + key, {"inputs", key}},
        [field](const BestQRow& row) { return optionalValue(row.target.request.fixed.*field); });
  }
  using Limit = std::optional<double> DesignLimits::*;
  for (const auto& entry : {std::pair{"Di_min_mm", Limit{&DesignLimits::DiMin}},
                            std::pair{"Di_max_mm", Limit{&DesignLimits::DiMax}},
                            std::pair{"length_max_mm", Limit{&DesignLimits::lengthMax}},
                            std::pair{"Do_max_mm", Limit{&DesignLimits::DoMax}},
                            std::pair{"wire_length_max_mm", Limit{&DesignLimits::wireLengthMax}}}) {
    const std::string key = entry.first;
    const Limit field = entry.second;
    columns.add({ColumnRole::Input, key, "", key, {"limits", key}}, [field](const BestQRow& row) {
      return optionalValue(row.target.request.limits.*field);
    });
  }
  columns.add({ColumnRole::Input, "SRF_min_Hz", "", "SRF_min_Hz", {"limits", "SRF_min_Hz"}},
              [](const BestQRow& row) {
                return OutputValue{static_cast<float>(row.target.request.selfResonanceMin())};
              });
  columns.add(namedColumn(ColumnRole::Result, "wire"),
              [](const BestQRow& row) { return OutputValue{row.target.wireSeries}; });
  columns.add(namedColumn(ColumnRole::Result, "model"),
              [name = std::string(model.name)](const BestQRow&) { return OutputValue{name}; });
  return columns;
}

Columns failureColumn() {
  Columns columns;
  columns.add(namedColumn(ColumnRole::Failure, "failure"), [](const BestQRow& row) {
    return row.target.failure.empty() ? OutputValue{} : OutputValue{row.target.failure};
  });
  return columns;
}

}  // namespace

BestQColumns::BestQColumns(StructureId structure, std::size_t designs, const DesignModel& model) {
  const std::vector<DesignColumn> perDesign = designColumns();
  const Columns target = targetColumns(structure, model);

  record_.append(target);
  for (std::size_t i = 0; i < designs; ++i)
    for (const DesignColumn& column : perDesign) {
      std::vector<std::string> path = {"designs", std::to_string(i)};
      path.insert(path.end(), column.keys.begin(), column.keys.end());
      record_.add({ColumnRole::Result, column.name, "", "", path}, ofDesign(i, column.value));
    }
  record_.append(failureColumn());

  row_.append(target);
  row_.add({ColumnRole::Result, "rank", "", "rank", {}}, [](const BestQRow& row) -> OutputValue {
    if (row.design >= row.target.designs.size()) return {};
    return static_cast<float>(row.design + 1);
  });
  for (const DesignColumn& column : perDesign)
    row_.add({ColumnRole::Result, column.name, "", column.name, {}},
             ofDesign(std::nullopt, column.value));
  row_.append(failureColumn());

  // A batch row holds the target's values already.
  for (std::size_t i = 0; i < designs; ++i)
    for (const DesignColumn& column : perDesign) {
      std::vector<std::string> path = {"designs", std::to_string(i)};
      path.insert(path.end(), column.keys.begin(), column.keys.end());
      batch_.add({ColumnRole::Result, column.name, "",
                  "design" + std::to_string(i + 1) + "_" + column.name, path},
                 ofDesign(i, column.value));
    }
  batch_.append(failureColumn());

  text_.add({ColumnRole::Lines, "target", "", "", {}},
            [](const BestQRow& row) { return OutputValue{bestQTargetLine(row.target)}; });
  text_.add({ColumnRole::Lines, "designs", "", "", {}},
            [note = std::string(model.note)](const BestQRow& row) {
              std::string lines = bestQDesignLines(row.target, note);
              if (lines.empty()) return OutputValue{};
              lines.pop_back();  // the layout ends the record's last line
              return OutputValue{lines};
            });
}

}  // namespace tolm
