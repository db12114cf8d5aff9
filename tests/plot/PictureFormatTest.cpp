#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plot/PictureFormat.h"

namespace tolm {
namespace {

TEST(PictureFormat, FromTheFileNamesExtension) {
  EXPECT_EQ(pictureFormatOf("sweep.svg"), PictureFormat::Svg);
  EXPECT_EQ(pictureFormatOf("out/Q.PNG"), PictureFormat::Png);
  EXPECT_EQ(pictureFormatOf("a.b.pdf"), PictureFormat::Pdf);
  EXPECT_EQ(pictureFormatOf("sweep.jpg"), std::nullopt);
  EXPECT_EQ(pictureFormatOf("svg"), std::nullopt);
  EXPECT_EQ(pictureFormatOf("-"), std::nullopt);
  EXPECT_EQ(extensionOf(PictureFormat::Png), ".png");
}

TEST(PictureFormat, SizeIsTwoWholeNumbersOfPixels) {
  const std::optional<PictureSize> size = readPictureSize("1024x640");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 1024);
  EXPECT_EQ(size->height, 640);
  EXPECT_TRUE(readPictureSize("200X10000"));
  for (const std::string bad : {"800", "800x", "x500", "800x500x2", "800.5x500", "-800x500",
                                "199x500", "800x10001", " 800x500", "800 x 500", ""})
    EXPECT_FALSE(readPictureSize(bad)) << bad;
}

}  // namespace
}  // namespace tolm
