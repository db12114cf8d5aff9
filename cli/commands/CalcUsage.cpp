#include "cli/commands/CalcUsage.h"

#include "cli/args/LengthUnit.h"
#include "cli/args/StructureChoice.h"
#include "cli/commands/CalcColumns.h"
#include "cli/commands/FieldGlossary.h"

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
  const std::string indent(calc.size() + 8, ' ');
  return "Usage: " + calc + " STRUCTURE NAME=VALUE... [--batch] [--format=FORMAT]\n" + indent +
         "[--method=METHOD] [--unit=UNIT] [--plot=FILE] [--y=FIGURES]\n" + indent +
         "[--plot-format=FORMAT] [--size=WxH] [--log-x] [--log-y]\n" + indent + "[-h|--help]\n" +
         "       " + calc + " STRUCTURE --batch [NAME=VALUE...] [--format=csv|json] < DESIGNS\n" +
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
      "Computes designs with the calculator's formulas, and with accurate methods\n"
      "beside them, without its screen and its values file, and writes each with its\n"
      "results.\n"
      "\n"
      "STRUCTURE is a name or a panel digit; NAME is one of its input fields, as the\n"
      "screen shows it (a field left out is 0), and the results follow the arrow:\n";
  for (const StructureDescription& structure : structureDescriptions) text += fieldsLine(structure);
  text += std::string(fieldGlossary) +
          "VALUE is a number, with a point for decimals, and may be followed by a length\n"
          "unit: mm (the default, or the one --unit names), cm, m, um or µm, in, inch or\n"
          "\", mil; a prefix's case counts, as in SI (MM is refused). A wire diameter d may\n"
          "also be an AWG size, as in d=22awg: the bare copper's diameter.\n"
          "A range START:STOP:STEP, or START:STOP by 1, its unit at its end, gives a design\n"
          "for each value; several ranges give every combination, at most 1000000.\n"
          "\n"
          "Electrical inputs add the wire's figures: p=PITCH (loop and coils: turn\n"
          "centres p apart, at least d), f=FREQUENCY (Hz, kHz, MHz or GHz; a range may\n"
          "carry its unit at each end, as in f=1MHz:30MHz:1MHz), T=CELSIUS (20),\n"
          "material=copper or aluminium, eps_former= (coils: the former's permittivity,\n"
          "1) and eps_ins= (multilayer coil: the insulation's, 3.5). Always, with the\n"
          "accurate methods: the wire length, its DC resistance, the self-capacitance\n"
          "and resonance; with f also L, R, X, Q, skin depth, proximity factor and the\n"
          "terminals' L and Q at f. A batch takes them as columns or keys too (an empty\n"
          "cell leaves one out).\n"
          "\n"
          "  --format=FORMAT  text (the default: a block a design, for people), text-line\n"
          "                   (one line a design, for scripts), json (JSON Lines) or csv\n"
          "  --method=METHOD  both (the default): the classic formula's results, then the\n"
          "                   accurate inductance at low and at high frequency and the\n"
          "                   classic error in percent of the low-frequency one; classic\n"
          "                   or accurate: either alone. With both, a design outside the\n"
          "                   accurate model keeps its classic results and counts as\n"
          "                   computed\n"
          "  --unit=UNIT      the unit of lengths given without one: mm, cm, m, in or mil\n"
          "  --batch          read the designs from standard input, CSV with a header row\n"
          "                   naming the fields, or JSON Lines with --format=json, and\n"
          "                   write each row back with its results; a NAME=VALUE beside\n"
          "                   it gives a field no column gives\n"
          "  --plot=FILE      also draw the sweep as a picture: FILE.svg, FILE.png or\n"
          "                   FILE.pdf, or - for standard output in place of the designs.\n"
          "                   The last swept input runs along the x axis; with two, a\n"
          "                   curve is drawn for each value of the first. A design that\n"
          "                   failed leaves a gap\n"
          "  --y=FIGURES      the figures to draw, separated by commas, each on an axis of\n"
          "                   its own, by their JSON keys: accurate.low.L_nH, L_nH (every\n"
          "                   method's), or the symbol, L; the default is L by the classic\n"
          "                   and the accurate method\n"
          "  --plot-format=FORMAT\n"
          "                   svg, png or pdf, in place of the file's extension (svg for -)\n"
          "  --size=WxH       the picture's size in pixels (points in a PDF), 800x500 by\n"
          "                   default\n"
          "  --log-x, --log-y logarithmic axes\n"
          "  -h, --help       show this help and exit\n"
          "\n"
          "Examples:\n";
  for (const std::string_view example : examples)
    text += "  " + calc + " " + std::string(example) + "\n";
  text += "  " + calc + " coil2 Di=10 l=2 d=1 N=50 --method=classic\n";
  text += "  " + calc + " coil1 Di=20 d=1 N=15 p=1.5 f=1MHz:30MHz:1MHz\n";
  text += "  printf 'Di,N\\n10,20\\n' | " + calc +
          " coil1 --batch d=1\n"
          "\n"
          "Exit status: 0 when every design was computed, 1 when a design could not be, the\n"
          "plot could not be drawn or written (the designs are written all the same) or the\n"
          "output could not be written, 2 for an argument or an input line it cannot take.\n";
  return text;
}

}  // namespace tolm
