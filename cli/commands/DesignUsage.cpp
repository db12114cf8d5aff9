#include "cli/commands/DesignUsage.h"

#include "cli/args/LengthUnit.h"
#include "design/DesignProblem.h"
#include "structures/FieldTable.h"

namespace tolm {
namespace {

constexpr std::string_view examples[] = {
    "coil1 L=10uH Di=12 d=0.8",
    "wire L=100 d=1",
    "coil2 L=5mH Di=20 d=0.3 N=1000 --solve=l",
    "spiral L=2uH s=0.5 d=1 N=8 --solve=Do --method=classic",
    "loop L=1:5:1uH Di=50 d=1 --format=csv",
};

// "  5  coil1   Di, d, N: N (the default), Di"
std::string structureLine(const StructureDescription& structure) {
  std::string line =
      "  " + std::to_string(panelDigit(structure.id)) + "  " + std::string(structure.name);
  line.resize(13, ' ');
  std::string separator;
  for (const FieldDescription& field : fieldsOf(structure.id)) {
    if (!field.isInput()) continue;
    line += separator + std::string(field.symbol);
    separator = ", ";
  }
  separator = "; solved for ";
  for (std::string_view unknown : solvableUnknowns(structure.id)) {
    line += separator + std::string(unknown);
    if (separator != ", ") line += " (the default)";
    separator = ", ";
  }
  return line + "\n";
}

std::string usageLines(const std::string& design) {
  return "Usage: " + design +
         " STRUCTURE L=TARGET NAME=VALUE... [--solve=NAME] [--method=accurate|classic]\n" +
         "                   [--format=text|json|csv]\n" + "       " + design +
         " STRUCTURE --batch [--solve=NAME] [--method=METHOD] [--format=csv|json] < TARGETS\n";
}

}  // namespace

std::string designSynopsis(std::string_view programName) {
  const std::string design = std::string(programName) + " design";
  return usageLines(design) + "Try '" + design + " --help' for more information.\n";
}

std::string designUsageText(std::string_view programName) {
  const std::string design = std::string(programName) + " design";
  std::string text =
      usageLines(design) +
      "Finds the value of one input of a structure that gives the target inductance L, the\n"
      "other inputs given, and shows the designs that can be built around it: for turns, the\n"
      "whole numbers just below and above, each with its inductance by both methods and its\n"
      "error from the target, and for the loop, the spiral and the coils the wire they need\n"
      "(without leads) and the size of the winding.\n"
      "\n"
      "TARGET is an inductance: nH (the default), uH or \u00b5H, mH. STRUCTURE and the other\n"
      "inputs are as tolm calc takes them:\n";
  for (const StructureDescription& structure : structureDescriptions)
    text += structureLine(structure);
  text +=
      "VALUE is a number, optionally followed by a length unit: " + std::string(lengthUnitNames) +
      "; a wire diameter\n"
      "d may also be a gauge, as in d=22awg. A range START:STOP:STEP gives a target for each\n"
      "value, as in tolm calc.\n"
      "\n"
      "  --solve=NAME     the input to find (the structure's default above)\n"
      "  --method=METHOD  accurate (the default: the low-frequency inductance of the turns as\n"
      "                   they lie) or classic (the formula the screen uses)\n"
      "  --format=FORMAT  text (the default), json (JSON Lines) or csv\n"
      "  --batch          read the targets from standard input, CSV with a header row naming\n"
      "                   L and the inputs, or JSON Lines with --format=json, and write each\n"
      "                   row back with its solution and designs\n"
      "  --help           show this help and exit\n"
      "\n"
      "Examples:\n";
  for (const std::string_view example : examples)
    text += "  " + design + " " + std::string(example) + "\n";
  text += "  printf 'L,Di,d\\n10uH,12,0.8\\n' | " + design +
          " coil1 --batch\n"
          "\n"
          "Exit status: 0 when every target was solved, 1 when one has no solution (the reason\n"
          "is named), 2 for an argument or an input line it cannot take.\n";
  return text;
}

}  // namespace tolm
