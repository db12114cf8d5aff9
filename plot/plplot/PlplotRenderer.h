#pragma once

#include "plot/ChartRenderer.h"

namespace tolm {

// Draws charts with PLplot: SVG with its own driver, PNG and PDF with its cairo driver. PLplot
// keeps global state, so one chart is drawn at a time, on a stream of its own that is ended
// before render returns.
class PlplotRenderer final : public ChartRenderer {
 public:
  std::string render(const Chart& chart, const PictureRequest& request) override;
};

}  // namespace tolm
