#include "cli/plot/SweepPlot.h"

#include "structures/Failure.h"

namespace tolm {

bool writePlot(const Chart& chart, const PlotRequest& request, PlotPort& port, std::ostream& out,
               std::ostream& errors, const std::string& command) {
  try {
    const std::string picture = port.renderer.render(chart, request.picture);
    if (request.file == "-")
      out.write(picture.data(), static_cast<std::streamsize>(picture.size()));
    else
      port.saveFile(request.file, picture);
    return true;
  } catch (const Failure& failure) {
    errors << command << ": --plot=" << request.file << ": "
           << failureText(failure, FailureWording::ForUsers) << '\n';
    return false;
  }
}

}  // namespace tolm
