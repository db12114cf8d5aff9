#include "cli/commands/CalcUsage.h"

#include "cli/args/LengthUnit.h"
#include "cli/args/StructureChoice.h"
#include "cli/commands/CalcColumns.h"

namespace tolm {
namespace {

// One design of each structure, in the order of the panels.
constexpr std::string_view examples[] = {
    "wire l=100 d=1",
    "stub l=10cm s=10 d=18awg",
    "loop Di=50 d=1 N=4",
    "spiral Do=60 s=0.5 d=1 N=5:15:5",
    "coil1 Di=10 d=1 N=10:30:10 --format=csv",
    "coil2 Di=1in l=20 d=0.5 N=120 --format=json",
};

std::string fieldsLine(const StructureDescription& structure) {
  const CalcColumns columns(structure.id);
  std::string line =
      "  " + std::to_string(panelDigit(structure.id)) + "  " + std::string(structure.name);
  line.resize(13, ' ');
  std::string separator;
  for (const InputField& input : columns.inputs()) {
    line += separator + input.symbol;
    separator = ", ";
  }
  separator = " -> ";
  for (const OutputColumn& column : columns.batch().columns()) {
    if (column.role != ColumnRole::Result) continue;
    line += separator + column.symbol;
    separator = ", ";
  }
  return line + "\n";
}

std::string synopsisLines(const std::string& calc) {
  return "Usage: " + calc + " STRUCTURE NAME=VALUE... [--format=FORMAT] [--method=METHOD]\n" +
         "       " + calc + " STRUCTURE --batch [--format=FORMAT] [--method=METHOD] < DESIGNS\n" +
         "       " + calc + " STRUCTURE NAME=START:STOP:STEP... --plot=FILE [--y=FIGURES] ...\n";
}

}  // namespace

std::string calcSynopsis(std::string_view programName) {
  const std::string calc = std::string(programName) + " calc";
  return synopsisLines(calc) + "Try '" + calc + " --help' for more information.\n";
}

std::string calcUsageText(std::string_view programName) {
  const std::string calc = std::string(programName) + " calc";
  std::string text =
      synopsisLines(calc) +
      "Computes designs with the calculator's formulas, and with accurate methods beside\n"
      "them, without its screen and its values file, and writes each with its results.\n"
      "\n"
      "STRUCTURE is a name or a panel digit; NAME is one of its input fields, as the screen\n"
      "shows it (a field left out is 0):\n";
  for (const StructureDescription& structure : structureDescriptions) text += fieldsLine(structure);
  text +=
      "VALUE is a number, optionally followed by a length unit: " + std::string(lengthUnitNames) +
      " (mm when\n"
      "none is given); a wire diameter d may also be a gauge, as in d=22awg.\n"
      "A range START:STOP:STEP, its unit after STEP, gives a design for each value; several\n"
      "ranges give every combination, at most 1000000 designs.\n"
      "\n"
      "Electrical inputs add the wire's figures: p=PITCH (loop and coils: turn centres p apart,\n"
      "at least d), f=FREQUENCY (Hz, kHz, MHz or GHz; a range may carry its unit at each end,\n"
      "as in f=1MHz:30MHz:1MHz), T=CELSIUS (20), material=copper or aluminium, eps_former=\n"
      "(coils: the former's permittivity, 1) and eps_ins= (multilayer coil: the insulation's,\n"
      "3.5). Without f: the wire length, its DC resistance, the self-capacitance and resonance;\n"
      "with f also L, R, X, Q, skin depth, proximity factor and the terminals' L and Q at f.\n"
      "\n"
      "  --format=FORMAT  text (the default: one line per design), json (JSON Lines) or csv\n"
      "  --method=METHOD  both (the default): the classic formula's results, then the accurate\n"
      "                   inductance at low and at high frequency and the classic error in\n"
      "                   percent of the low-frequency one; classic or accurate: either\n"
      "                   alone. With both, a design outside the accurate model keeps its\n"
      "                   classic results and counts as computed\n"
      "  --batch          read the designs from standard input, CSV with a header row naming\n"
      "                   the fields, or JSON Lines with --format=json, and write each row\n"
      "                   back with its results\n"
      "  --plot=FILE      also draw the sweep as a picture: FILE.svg, FILE.png or FILE.pdf, or\n"
      "                   - for standard output in place of the designs. The last swept\n"
      "                   input runs along the x axis; with two, a curve is drawn for each\n"
      "                   value of the first. A design that failed leaves a gap\n"
      "  --y=FIGURES      the figures to draw, separated by commas, each on an axis of its\n"
      "                   own, by their JSON keys: accurate.low.L_nH, L_nH (every method's),\n"
      "                   or the symbol, L; the default is L by the classic and the accurate\n"
      "                   method\n"
      "  --plot-format=FORMAT  svg, png or pdf, in place of the file's extension (svg for -)\n"
      "  --size=WxH       the picture's size in pixels (points in a PDF), 800x500 by default\n"
      "  --log-x, --log-y logarithmic axes\n"
      "  --help           show this help and exit\n"
      "\n"
      "Examples:\n";
  for (const std::string_view example : examples)
    text += "  " + calc + " " + std::string(example) + "\n";
  text += "  " + calc + " coil2 Di=10 l=2 d=1 N=50 --method=classic\n";
  text += "  " + calc + " coil1 Di=20 d=1 N=15 p=1.5 f=1MHz:30MHz:1MHz\n";
  text += "  printf 'Di,d,N\\n10,1,20\\n' | " + calc +
          " coil1 --batch\n"
          "\n"
          "Exit status: 0 when every design was computed, 1 when a design could not be or the\n"
          "plot could not be drawn or written (the designs are written all the same), 2 for an\n"
          "argument or an input line it cannot take.\n";
  return text;
}

}  // namespace tolm
