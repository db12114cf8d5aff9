#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolm {

enum class PictureFormat { Svg, Png, Pdf };

// The format a file name's extension names (.svg, .png, .pdf, in any case); none for another.
std::optional<PictureFormat> pictureFormatOf(std::string_view fileName);
std::string_view extensionOf(PictureFormat format);
std::string_view nameOf(PictureFormat format);  // "SVG", "PNG", "PDF"

// A picture's size in pixels; a PDF takes them as points.
struct PictureSize {
  int width = 800;
  int height = 500;
};

// The sizes a chart can be drawn at, so that its labels still fit.
inline constexpr int smallestPictureSide = 200, largestPictureSide = 10000;

// Reads "WxH" (800x500); none when it is not two whole numbers within the sides above.
std::optional<PictureSize> readPictureSize(std::string_view text);

// What to draw a chart as.
struct PictureRequest {
  PictureFormat format = PictureFormat::Svg;
  PictureSize size;
};

}  // namespace tolm
