#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/PictureFormat.h"

namespace CLI {
class App;
}

namespace tolm {

// The plot options as the command line gave them.
struct PlotOptions {
  std::string file;     // --plot: a file name, or "-" for standard output; empty: no plot
  std::string format;   // --plot-format: svg, png or pdf; empty: from the file's extension
  std::string figures;  // --y: figures by their JSON keys, separated by commas
  std::string size;     // --size: WxH in pixels
  bool logarithmicX = false;
  bool logarithmicY = false;
};

// Adds --plot, --plot-format, --y, --size, --log-x and --log-y to a subcommand.
void addPlotOptions(CLI::App& command, PlotOptions& options);

// A plot of a sweep as asked for: where it goes, as what, and what it shows.
struct PlotRequest {
  std::string file;  // "-": standard output, in place of the designs
  PictureRequest picture;
  std::vector<std::string> figures;  // empty: the defaults for the swept input
  bool logarithmicX = false;
  bool logarithmicY = false;
};

// The plot the options ask for; none without --plot. Throws UsageError for an option it cannot
// take, or a plot option without --plot.
std::optional<PlotRequest> readPlotRequest(const PlotOptions& options);

}  // namespace tolm
