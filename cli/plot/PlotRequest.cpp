#include "cli/plot/PlotRequest.h"

#include <CLI/CLI.hpp>

#include "cli/args/UsageError.h"

namespace tolm {
namespace {

std::vector<std::string> commaSeparated(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

PictureFormat readFormat(const PlotOptions& options) {
  if (!options.format.empty()) {
    const std::optional<PictureFormat> format = pictureFormatOf("." + options.format);
    if (!format) throw UsageError("--plot-format=" + options.format + ": not svg, png or pdf");
    return *format;
  }
  if (options.file == "-") return PictureFormat::Svg;
  const std::optional<PictureFormat> format = pictureFormatOf(options.file);
  if (!format)
    throw UsageError("--plot=" + options.file +
                     ": not a .svg, .png or .pdf file (or give --plot-format)");
  return *format;
}

}  // namespace

void addPlotOptions(CLI::App& command, PlotOptions& options) {
  for (const auto& [name, value] : {std::pair{"--plot", &options.file},
                                    {"--plot-format", &options.format},
                                    {"--y", &options.figures},
                                    {"--size", &options.size}})
    command.add_option(name, *value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  command.add_flag("--log-x", options.logarithmicX)->disable_flag_override();
  command.add_flag("--log-y", options.logarithmicY)->disable_flag_override();
}

std::optional<PlotRequest> readPlotRequest(const PlotOptions& options) {
  if (options.file.empty()) {
    for (const auto& [given, name] : {std::pair{!options.format.empty(), "--plot-format"},
                                      {!options.figures.empty(), "--y"},
                                      {!options.size.empty(), "--size"},
                                      {options.logarithmicX, "--log-x"},
                                      {options.logarithmicY, "--log-y"}})
      if (given)
        throw UsageError(std::string(name) + " is an option of --plot, which is not given");
    return {};
  }
  PlotRequest request{
      options.file, {readFormat(options), {}}, {}, options.logarithmicX, options.logarithmicY};
  if (!options.size.empty()) {
    const std::optional<PictureSize> size = readPictureSize(options.size);
    if (!size)
      throw UsageError("--size=" + options.size + ": not WIDTHxHEIGHT in pixels, each " +
                       std::to_string(smallestPictureSide) + " to " +
                       std::to_string(largestPictureSide));
    request.picture.size = *size;
  }
  if (!options.figures.empty()) {
    request.figures = commaSeparated(options.figures);
    for (const std::string& figure : request.figures)
      if (figure.empty()) throw UsageError("--y=" + options.figures + ": an empty name");
  }
  return request;
}

}  // namespace tolm
