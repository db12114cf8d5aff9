#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

// What the plot tests look for in an SVG picture, read with libxml2. Throws std::runtime_error
// when the bytes are not well-formed XML.
struct SvgText {
  std::string text;
  double x = 0;  // where it is anchored, in pixels from the left
};
struct SvgPolyline {
  std::string stroke;  // "#0072B2"
  std::size_t points = 0;
};
struct SvgPicture {
  std::string rootName;
  std::string width, height;
  std::vector<SvgText> texts;
  std::vector<SvgPolyline> polylines;
};
SvgPicture readSvg(std::string_view bytes);

// A PNG picture decoded with libpng into 8-bit RGB. Throws std::runtime_error when it does not
// decode.
struct RgbPicture {
  unsigned width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  // The colour at (x, y) from the top left, as 0xRRGGBB.
  std::uint32_t at(unsigned x, unsigned y) const;
};
RgbPicture readPng(std::string_view bytes);

}  // namespace tolm
