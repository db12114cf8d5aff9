#include "tests/support/picture/PictureReading.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <png.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tolm {
namespace {

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The fifth number of "matrix(a b c d e f)": the horizontal translation.
double translationOf(const std::string& transform) {
  const std::size_t open = transform.find('(');
  if (open == std::string::npos) return 0;
  std::istringstream numbers(transform.substr(open + 1));
  double value = 0;
  for (int i = 0; i < 5; ++i) numbers >> value;
  return value;
}

void collect(xmlNode* node, SvgPicture& picture) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name(reinterpret_cast<const char*>(node->name));
    if (name == "text") {
      xmlChar* content = xmlNodeGetContent(node);
      picture.texts.push_back(SvgText{reinterpret_cast<const char*>(content),
                                      translationOf(attribute(node, "transform"))});
      xmlFree(content);
    } else if (name == "polyline") {
      std::istringstream points(attribute(node, "points"));
      std::size_t count = 0;
      for (std::string point; points >> point;) ++count;
      picture.polylines.push_back(SvgPolyline{attribute(node, "stroke"), count});
    }
    collect(node->children, picture);
  }
}

}  // namespace

SvgPicture readSvg(std::string_view bytes) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "picture.svg", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      &xmlFreeDoc);
  if (!document) throw std::runtime_error("not well-formed XML");
  xmlNode* root = xmlDocGetRootElement(document.get());
  if (root == nullptr) throw std::runtime_error("no root element");
  SvgPicture picture;
  picture.rootName = reinterpret_cast<const char*>(root->name);
  picture.width = attribute(root, "width");
  picture.height = attribute(root, "height");
  collect(root->children, picture);
  return picture;
}

std::uint32_t RgbPicture::at(unsigned x, unsigned y) const {
  const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 3;
  return (std::uint32_t{rgb[offset]} << 16) | (std::uint32_t{rgb[offset + 1]} << 8) |
         rgb[offset + 2];
}

RgbPicture readPng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    throw std::runtime_error(std::string("not a PNG: ") + image.message);
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    throw std::runtime_error(std::string("the PNG does not decode: ") + image.message);
  }
  return picture;
}

}  // namespace tolm
