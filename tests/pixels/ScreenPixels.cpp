// Reads a screen dump in X window dump format (as xwd writes it) and either counts the colours of
// a rectangle of it or writes the rectangle as a PNG picture.
//
//   screen-pixels colours DUMP X Y WIDTH HEIGHT      one "rrggbb count" line a colour, most first
//   screen-pixels png DUMP X Y WIDTH HEIGHT PICTURE
//
// Only true-colour dumps of 24 or 32 bits a pixel are read, which is what a 24-bit Xvfb gives.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xrrggbb, row after row
};

std::uint32_t bigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("the dump is cut short");
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// How far a mask's lowest bit lies from bit 0, and the channel scaled to 8 bits.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  std::uint32_t maximum = mask >> shift;
  return ((pixel & mask) >> shift) * 255u / maximum;
}

Picture readDump(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  // The header is 25 big-endian words, whatever the byte order of the pixels.
  auto word = [&](int index) { return bigEndian32(bytes, static_cast<std::size_t>(index) * 4); };
  std::uint32_t headerSize = word(0), version = word(1), format = word(2);
  std::uint32_t width = word(4), height = word(5), byteOrder = word(7);
  std::uint32_t bitsPerPixel = word(11), bytesPerLine = word(12), visualClass = word(13);
  std::uint32_t redMask = word(14), greenMask = word(15), blueMask = word(16);
  std::uint32_t colourCount = word(19);
  constexpr std::uint32_t zPixmap = 2, trueColour = 4, colourEntrySize = 12;
  if (version != 7 || format != zPixmap || visualClass != trueColour ||
      (bitsPerPixel != 24 && bitsPerPixel != 32)) {
    throw std::runtime_error("only 24- or 32-bit true-colour dumps are read");
  }
  std::size_t start = headerSize + std::size_t{colourCount} * colourEntrySize;
  if (width > 1u << 15 || height > 1u << 15 ||
      start + std::size_t{bytesPerLine} * height > bytes.size() ||
      std::size_t{bytesPerLine} < std::size_t{width} * (bitsPerPixel / 8)) {
    throw std::runtime_error("the dump is cut short");
  }

  Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.reserve(std::size_t{width} * height);
  std::size_t pixelBytes = bitsPerPixel / 8;
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char* row = bytes.data() + start + std::size_t{y} * bytesPerLine;
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* at = row + x * pixelBytes;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        std::size_t shift = byteOrder == 0 ? i : pixelBytes - 1 - i;  // 0: least significant first
        pixel |= std::uint32_t{at[i]} << (8 * shift);
      }
      picture.pixels.push_back(channel(pixel, redMask) << 16 | channel(pixel, greenMask) << 8 |
                               channel(pixel, blueMask));
    }
  }
  return picture;
}

struct Rectangle {
  int x, y, width, height;
};

Rectangle rectangleOf(char** arguments, const Picture& picture) {
  Rectangle area{std::stoi(arguments[0]), std::stoi(arguments[1]), std::stoi(arguments[2]),
                 std::stoi(arguments[3])};
  if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 ||
      area.x + area.width > picture.width || area.y + area.height > picture.height) {
    throw std::runtime_error("the rectangle lies outside the dump");
  }
  return area;
}

void printColours(const Picture& picture, const Rectangle& area) {
  std::map<std::uint32_t, long> counts;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      ++counts[picture.pixels[static_cast<std::size_t>(y) * picture.width + x]];
    }
  }
  std::vector<std::pair<std::uint32_t, long>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [colour, count] : sorted) {
    std::printf("%06x %ld\n", static_cast<unsigned>(colour), count);
  }
}

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

void writePng(const Picture& picture, const Rectangle& area, const std::string& path) {
  // Each row starts with filter 0 (none), then red, green, blue bytes.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(area.height) * (1 + 3 * area.width));
  for (int y = area.y; y < area.y + area.height; ++y) {
    raw += '\0';
    for (int x = area.x; x < area.x + area.width; ++x) {
      std::uint32_t pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
      raw += static_cast<char>(pixel >> 16);
      raw += static_cast<char>((pixel >> 8) & 0xFF);
      raw += static_cast<char>(pixel & 0xFF);
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(packedSize);

  std::string header;
  appendBigEndian(header, static_cast<std::uint32_t>(area.width));
  appendBigEndian(header, static_cast<std::uint32_t>(area.height));
  header += std::string{8, 2, 0, 0, 0};  // 8 bits a channel, RGB, deflate, no filter, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", "");

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << png;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "colours" && argc == 7) {
      Picture picture = readDump(argv[2]);
      printColours(picture, rectangleOf(argv + 3, picture));
    } else if (command == "png" && argc == 8) {
      Picture picture = readDump(argv[2]);
      writePng(picture, rectangleOf(argv + 3, picture), argv[7]);
    } else {
      std::cerr << "usage: screen-pixels colours DUMP X Y WIDTH HEIGHT\n"
                   "       screen-pixels png DUMP X Y WIDTH HEIGHT PICTURE\n";
      return 2;
    }
  } catch (const std::exception& error) {
    std::cerr << "screen-pixels: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
