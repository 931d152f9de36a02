#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <vector>

#include "platform/indexed_pixels.h"
#include "platform/png/png_writer.h"
#include "png_decode.h"

namespace zentavo {
namespace {

using testing::DecodePng;
using testing::DecodedPng;

// The n-th of as many distinct colours as asked: an odd factor makes the
// products distinct modulo 2^24.
Color NthColour(int n) { return Color::FromPacked(static_cast<uint32_t>(n) * 40503u & 0xffffff); }

// width x height pixels cycling through exactly colours colours.
Surface Cycling(int colours, int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s.Set(x, y, NthColour((y * width + x) % colours));
  }
  return s;
}

TEST(IndexedPng, ColourCountChoosesTypeAndDepthAndPixelsSurvive) {
  struct Case {
    int colours;
    int colour_type;
    int bit_depth;
  };
  // Odd widths leave a half byte at the end of each 4-bit row.
  for (const Case c : {Case{1, 3, 4}, Case{2, 3, 4}, Case{16, 3, 4}, Case{17, 3, 8},
                       Case{256, 3, 8}, Case{257, 2, 8}}) {
    for (int width : {1, 2, 3, 7, 33, 640, 641}) {
      const int height = c.colours / width + 2;
      const Surface original = Cycling(c.colours, width, height);
      const DecodedPng png = DecodePng(EncodePng(original));
      const std::string what = std::to_string(c.colours) + " colours, width " + std::to_string(width);
      ASSERT_TRUE(png.ok) << what;
      EXPECT_EQ(png.colour_type, c.colour_type) << what;
      EXPECT_EQ(png.bit_depth, c.bit_depth) << what;
      EXPECT_EQ(png.pixels.width(), width) << what;
      EXPECT_EQ(png.pixels.pixels(), original.pixels()) << what;
      if (c.colour_type == 3) {
        EXPECT_EQ(png.palette.size(), size_t(c.colours)) << what;
      }
    }
  }
}

TEST(IndexedPng, PaletteFollowsFirstAppearanceSoTheBytesNeverVary) {
  Surface s(3, 2, colors::kBlue);
  s.Set(1, 0, colors::kRed);
  s.Set(2, 1, colors::kGreen);
  const std::vector<uint8_t> first = EncodePng(s);
  EXPECT_EQ(DecodePng(first).palette, (std::vector<Color>{colors::kBlue, colors::kRed, colors::kGreen}));
  EXPECT_EQ(EncodePng(s), first);

  const std::optional<IndexedPixels> indexed = IndexPixels(s);
  ASSERT_TRUE(indexed);
  EXPECT_EQ(indexed->rows, (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x20}));
}

TEST(IndexedPng, MoreThan256ColoursAreNotIndexed) {
  EXPECT_FALSE(IndexPixels(Cycling(257, 641, 2)));
  EXPECT_TRUE(IndexPixels(Cycling(256, 641, 2)));
  EXPECT_FALSE(IndexPixels(Surface()));
}

// Every picture of the user guide comes out of the writer with the pixels
// it was committed with (by the RGB writer of before, at first).
TEST(IndexedPng, GuidePicturesKeepTheirPixels) {
  const std::string folder = std::string(ZENTAVO_SOURCE_DIR) + "/docs/screenshots";
  DIR* dir = opendir(folder.c_str());
  ASSERT_NE(dir, nullptr) << folder;
  int pictures = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 4 || name.substr(name.size() - 4) != ".png") continue;
    Surface guide;
    std::string error;
    ASSERT_TRUE(ReadPng(folder + "/" + name, &guide, &error)) << error;
    const DecodedPng png = DecodePng(EncodePng(guide));
    ASSERT_TRUE(png.ok) << name;
    EXPECT_EQ(png.colour_type, 3) << name;
    EXPECT_EQ(png.pixels.pixels(), guide.pixels()) << name;
    ++pictures;
  }
  closedir(dir);
  EXPECT_EQ(pictures, 15);
}

}  // namespace
}  // namespace zentavo
