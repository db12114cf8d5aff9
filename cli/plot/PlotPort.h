#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "plot/ChartRenderer.h"

namespace tolm {

// What the subcommands draw plots with and write them to: a renderer, and a file's replacement
// by the picture's bytes (throws Failure).
struct PlotPort {
  ChartRenderer& renderer;
  std::function<void(const std::string& path, std::string_view bytes)> saveFile;
};

}  // namespace tolm
