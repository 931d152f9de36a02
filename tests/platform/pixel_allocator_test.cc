// The pages a backend installs serve each fresh block of pixels, and a
// block allocated under one kind of pages frees under another.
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

TEST(PixelAllocator, InstalledPagesAlignAndReadyEveryFreshBlock) {
  NotingPages pages;
  UsePixelPages(&pages);
  void* large = AllocatePixels(5000);
  void* small = AllocatePixels(100);
  UsePixelPages(nullptr);
  void* plain = AllocatePixels(5000);
  ASSERT_EQ(pages.prepared.size(), 2u);
  EXPECT_EQ(pages.prepared[0].block, large);
  EXPECT_EQ(pages.prepared[0].size, 8192u);  // rounded up to the alignment
  EXPECT_EQ(reinterpret_cast<uintptr_t>(large) % 4096, 0u);
  EXPECT_EQ(pages.prepared[1].block, small);
  EXPECT_EQ(pages.prepared[1].size, 100u);
  // Each frees with the pages of the other time.
  FreePixels(large, 5000);
  FreePixels(small, 100);
  UsePixelPages(&pages);
  FreePixels(plain, 5000);
  UsePixelPages(nullptr);
}

}  // namespace
}  // namespace zentavo
