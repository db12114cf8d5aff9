#include "plot/PictureFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace tolm {
namespace {

constexpr std::array<std::pair<PictureFormat, std::string_view>, 3> extensions{{
    {PictureFormat::Svg, ".svg"},
    {PictureFormat::Png, ".png"},
    {PictureFormat::Pdf, ".pdf"},
}};

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - std::ssize(ending),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

std::optional<int> readSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  if (side < smallestPictureSide || side > largestPictureSide) return {};
  return side;
}

}  // namespace

std::optional<PictureFormat> pictureFormatOf(std::string_view fileName) {
  for (const auto& [format, extension] : extensions)
    if (endsWithIgnoringCase(fileName, extension)) return format;
  return {};
}

std::string_view extensionOf(PictureFormat format) {
  for (const auto& [known, extension] : extensions)
    if (known == format) return extension;
  return {};
}

std::string_view nameOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "PNG";
    case PictureFormat::Pdf:
      return "PDF";
    case PictureFormat::Svg:
      break;
  }
  return "SVG";
}

std::optional<PictureSize> readPictureSize(std::string_view text) {
  const std::size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return {};
  const std::optional<int> width = readSide(text.substr(0, cross));
  const std::optional<int> height = readSide(text.substr(cross + 1));
  if (!width || !height) return {};
  return PictureSize{*width, *height};
}

}  // namespace tolm
