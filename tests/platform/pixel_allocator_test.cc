// The pages a backend installs serve each fresh block of pixels, and a few
// freed aligned blocks serve the next blocks of their size.
#include "platform/pixel_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zentavo {
namespace {

// Asks a 4 KiB alignment of blocks of at least 1000 bytes and notes every
// block it readies.
class NotingPages : public PixelPages {
 public:
  size_t Alignment(size_t bytes) const override { return bytes >= 1000 ? 4096 : 0; }
  void Prepare(void* block, size_t size) const override { prepared.push_back({block, size}); }
  struct Prepared {
    void* block;
    size_t size;
  };
  mutable std::vector<Prepared> prepared;
};

TEST(PixelAllocator, InstalledPagesAlignAndReadyEveryBlock) {
  NotingPages pages;
  UsePixelPages(&pages);
  void* large = AllocatePixels(5000);
  void* small = AllocatePixels(100);
  ASSERT_EQ(pages.prepared.size(), 2u);
  EXPECT_EQ(pages.prepared[0].block, large);
  EXPECT_EQ(pages.prepared[0].size, 8192u);  // rounded up to the alignment
  EXPECT_EQ(reinterpret_cast<uintptr_t>(large) % 4096, 0u);
  EXPECT_EQ(pages.prepared[1].block, small);
  EXPECT_EQ(pages.prepared[1].size, 100u);
  FreePixels(large, 5000);
  FreePixels(small, 100);
  UsePixelPages(nullptr);
}

TEST(PixelAllocator, AFreedAlignedBlockServesTheNextOfItsWholeSize) {
  NotingPages pages;
  UsePixelPages(&pages);
  void* first = AllocatePixels(5000);
  FreePixels(first, 5000);
  // 6000 bytes round up to the same 8192 as 5000.
  void* again = AllocatePixels(6000);
  EXPECT_EQ(again, first);
  void* other = AllocatePixels(9000);  // 12288: a block of its own
  EXPECT_NE(other, first);
  ASSERT_EQ(pages.prepared.size(), 3u);
  EXPECT_EQ(pages.prepared[1].block, again);  // readied again when handed out
  FreePixels(again, 6000);
  FreePixels(other, 9000);
  UsePixelPages(nullptr);
}

}  // namespace
}  // namespace zentavo
