#include "cli/commands/BestQInputs.h"

#include <cmath>
#include <optional>
#include <utility>

#include "structures/FieldTable.h"

namespace tolm {
namespace {

// The inputs, in the order of fields().
enum Input : std::size_t {
  Target,
  Frequency,
  Di,
  d,
  Pitch,
  DiMin,
  DiMax,
  LengthMax,
  DoMax,
  WireLengthMax,
  SelfResonanceMin,
};

InputField lengthInput(const std::string& symbol) {
  return {symbol, symbol + "_mm", ValueKind::Length};
}

std::optional<double> givenValue(double value) {
  if (value == 0) return std::nullopt;
  return value;
}

bool isPositive(const std::optional<double>& value) {
  return !value || (*value > 0 && std::isfinite(*value));
}

}  // namespace

BestQInputs::BestQInputs(StructureId structure) : structure_(structure) {
  fields_ = {inputFieldOf(inductanceOf(structure)),
             {"f", "f_Hz", ValueKind::Frequency},
             inputFieldOf(*fieldNamed(structure, "Di")),
             inputFieldOf(*fieldNamed(structure, "d")),
             lengthInput("p"),
             lengthInput("Di_min"),
             lengthInput("Di_max"),
             lengthInput("length_max"),
             lengthInput("Do_max"),
             lengthInput("wire_length_max"),
             {"SRF_min", "SRF_min_Hz", ValueKind::Frequency}};
}

std::string BestQInputs::notAnInput(const std::string& name) const {
  if (name == "N") return "the turns are solved for the target";
  return notAnInputOf(structure_, fields_, name);
}

bool BestQInputs::fixWire(const std::vector<bool>& given) const {
  return given[d];
}

bool BestQInputs::holdSizeLimit(const std::vector<bool>& given) const {
  return given[DiMax] || given[LengthMax] || given[DoMax] || given[WireLengthMax];
}

BestQRequest BestQInputs::requestOf(const std::vector<InputValue>& values) const {
  BestQRequest request;
  request.structure = structure_;
  const auto value = [&](Input input) { return givenValue(values[input].written); };
  const auto stored = [&](Input input) { return givenValue(values[input].stored); };
  request.targetNanohenries = values[Target].written;
  request.frequency = values[Frequency].written;
  request.fixed = {stored(Di), stored(d), stored(Pitch)};
  request.limits = {value(DiMin), value(DiMax),         value(LengthMax),
                    value(DoMax), value(WireLengthMax), value(SelfResonanceMin)};
  return request;
}

std::optional<std::string> refusalOf(const BestQRequest& request) {
  if (!(request.targetNanohenries > 0) || !std::isfinite(request.targetNanohenries))
    return "the target L must be above 0 nH";
  if (!(request.frequency > 0) || !std::isfinite(request.frequency))
    return "the frequency f must be above 0 Hz";
  const FixedInputs& fixed = request.fixed;
  const DesignLimits& limits = request.limits;
  for (const auto& [value, symbol] :
       {std::pair{&fixed.Di, "Di"}, std::pair{&fixed.d, "d"}, std::pair{&fixed.pitch, "p"},
        std::pair{&limits.DiMin, "Di_min"}, std::pair{&limits.DiMax, "Di_max"},
        std::pair{&limits.lengthMax, "length_max"}, std::pair{&limits.DoMax, "Do_max"},
        std::pair{&limits.wireLengthMax, "wire_length_max"},
        std::pair{&limits.selfResonanceMin, "SRF_min"}})
    if (!isPositive(*value)) return std::string(symbol) + " must be above 0";
  if (!hasSizeLimit(limits)) return std::string(sizeLimitNeeded);
  if (fixed.pitch && fixed.d && *fixed.pitch < *fixed.d) return "p must be at least d";
  if (limits.DiMin && limits.DiMax && *limits.DiMin > *limits.DiMax)
    return "Di_min must not be above Di_max";
  return std::nullopt;
}

}  // namespace tolm
