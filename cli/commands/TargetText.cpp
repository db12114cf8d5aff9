#include "cli/commands/TargetText.h"

#include <string>
#include <string_view>

#include "cli/output/Microhenries.h"
#include "structures/FieldTable.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

std::string number(double value) {
  return freeNumberText(static_cast<float>(value));
}

std::string quantity(double value, std::string_view unit) {
  return number(value) + (unit.empty() ? "" : " " + std::string(unit));
}

std::string assignment(const FieldDescription& field, double value) {
  return std::string(field.symbol) + " = " + quantity(value, field.unit);
}

std::string inductance(StructureId structure, double nanohenries) {
  std::string text = quantity(nanohenries, "nH");
  if (showsMicrohenries(structure)) text += microhenriesNote(nanohenries);
  return text;
}

std::string figure(const MethodFigure& figure, std::string_view method) {
  if (!figure.nanohenries) return std::string(method) + ": " + figure.failure;
  return quantity(*figure.nanohenries, "nH") + " " + std::string(method);
}

std::string windingText(StructureId structure, const Winding& winding) {
  std::string text = "wire " + quantity(winding.wireLength, "mm");
  switch (structure) {
    case StructureId::Loop:
      return text + ", bundle " + quantity(winding.length, "mm") + " thick, " +
             quantity(winding.outerDiameter, "mm") + " outer diameter";
    case StructureId::Spiral:
      return text + ", winding " + quantity(winding.length, "mm") + " wide";
    default:
      break;
  }
  const double layers = winding.layers.value_or(1);
  return text + ", winding " + quantity(winding.length, "mm") + " long, " + number(layers) +
         (layers == 1 ? " layer, " : " layers, ") + quantity(winding.outerDiameter, "mm") +
         " outer diameter";
}

}  // namespace

std::string targetLine(const SolvedTarget& target) {
  const DesignProblem& problem = target.problem;
  std::string line = std::string(describe(problem.structure).title) +
                     ": L = " + inductance(problem.structure, problem.targetNanohenries);
  for (const FieldDescription& field : fieldsOf(problem.structure))
    if (field.isInput() && &field != problem.unknown)
      line += ", " + assignment(field, field.of(problem.values));
  line += " -> ";
  if (!target.outcome) return line + "no solution: " + target.failure;
  line += assignment(*problem.unknown, target.outcome->solution.value) + " by the " +
          methodName(target.method) + " method";
  if (!target.outcome->solution.exact) line += ", where the inductance steps across the target";
  return line;
}

std::string designLines(const SolvedTarget& target) {
  if (!target.outcome) return {};
  const DesignProblem& problem = target.problem;
  std::string lines;
  std::size_t index = 0;
  for (const PracticalDesign& design : target.outcome->designs) {
    lines += "  " + assignment(*problem.unknown, problem.unknown->of(design.values)) +
             ": L = " + figure(design.accurate, "accurate") + ", " +
             figure(design.classic, "classic");
    if (design.errorPercent)
      lines += ", " + std::string(*design.errorPercent > 0 ? "+" : "") +
               number(*design.errorPercent) + " % from the target";
    if (design.winding) lines += "; " + windingText(problem.structure, *design.winding);
    if (index < target.electrical.size())
      lines += "; " + electricalText(target.electrical[index], number);
    ++index;
    lines += '\n';
  }
  return lines;
}

}  // namespace tolm
