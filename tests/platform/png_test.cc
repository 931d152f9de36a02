/*
 * Encodes random and blank surfaces with the PNG writer and checks the result from two sides: read
 * back through ReadPng and compared pixel for pixel, and as raw bytes at fixed offsets of the
 * encoded stream. Noise supplies the pictures, and FileBytes ties what WritePng puts on disk to
 * what EncodePng returns in memory, so the header checks made on the memory form speak for the
 * file too. A failing call has to return false and put the path in its error text.
 */
#include "platform/png/png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zentavo {
namespace {

// The same size and seed give the same picture on every run, so a failure can be repeated. The
// mask keeps the low 24 bits of each draw.
Surface Noise(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s.Set(x, y, Color::FromPacked(rng() & 0xffffff));
  }
  return s;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::string TempPath(const std::string& name) { return testing::TempDir() + "/" + name; }

TEST(Png, RoundTripKeepsEveryPixel) {
  // Widths that leave 0, 1, 2 and 3 pixels after the last four.
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{640, 480}, std::pair{37, 5}, std::pair{6, 3},
                             std::pair{3, 2}, std::pair{4, 1}}) {
    const Surface original = Noise(w, h, unsigned(w * 7 + h));
    const std::string path = TempPath("round_trip.png");
    std::string error;
    ASSERT_TRUE(WritePng(path, original, &error)) << error;
    Surface back;
    ASSERT_TRUE(ReadPng(path, &back, &error)) << error;
    ASSERT_EQ(back.width(), w);
    ASSERT_EQ(back.height(), h);
    EXPECT_EQ(back.pixels(), original.pixels()) << w << "x" << h;
  }
}

TEST(Png, HeaderSaysEightBitRgbWithoutInterlace) {
  const std::vector<uint8_t> png = EncodePng(Noise(33, 21, 4));
  // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, CRC 4), so
  // beyond 33 bytes each fixed offset below exists.
  ASSERT_GT(png.size(), 33u);
  const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian(png, 16), 33u);
  EXPECT_EQ(BigEndian(png, 20), 21u);
  EXPECT_EQ(png[24], 8);  // bit depth
  EXPECT_EQ(png[25], 2);  // colour type RGB
  EXPECT_EQ(png[28], 0);  // no interlace
  // The closing chunk has no data, so its type stands just before the last 4 bytes, the CRC.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(Png, FileAndMemoryEncodingsAreTheSameBytes) {
  const Surface s = Noise(100, 60, 9);
  const std::string path = TempPath("same_bytes.png");
  std::string error;
  ASSERT_TRUE(WritePng(path, s, &error)) << error;
  EXPECT_EQ(FileBytes(path), EncodePng(s));
}

TEST(Png, FailuresNameTheFile) {
  const Surface s(4, 4);
  std::string error;
  const std::string missing_dir = TempPath("no_such_dir/out.png");
  EXPECT_FALSE(WritePng(missing_dir, s, &error));
  EXPECT_NE(error.find(missing_dir), std::string::npos) << error;

  const std::string junk = TempPath("junk.png");
  std::ofstream(junk) << "not a picture";
  Surface out(2, 2, colors::kRed);
  error.clear();
  EXPECT_FALSE(ReadPng(junk, &out, &error));
  EXPECT_NE(error.find(junk), std::string::npos) << error;
  EXPECT_EQ(out.width(), 2);  // left as it was

  // A surface without pixels gives no bytes at all, not a header alone.
  EXPECT_TRUE(EncodePng(Surface()).empty());
}

}  // namespace
}  // namespace zentavo
