#include "app/support/huge_pixel_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/pixel_allocator.h"

namespace zentavo {

namespace {

class HugePixelPages : public PixelPages {
 public:
  size_t Alignment(size_t bytes) const override {
#if defined(MADV_HUGEPAGE)
    // A block this large fills most of a huge page; smaller ones stay among
    // the other allocations, where a whole huge page would be waste.
    constexpr size_t kWorthAHugePage = size_t{1} << 20;
    if (bytes >= kWorthAHugePage) return size_t{2} << 20;
#endif
    (void)bytes;
    return 0;
  }

  void Prepare(void* block, size_t size) const override {
#if defined(MADV_HUGEPAGE)
    // Refused where the system has no huge pages: then small pages it is.
    if (Alignment(size)) madvise(block, size, MADV_HUGEPAGE);
#endif
    PopulatePages(block, size);
  }

 private:
  // Gives a block all its pages in one call, where touching it page by
  // page would take a fault per page: on a virtual machine those faults
  // cost more than painting a screen. Where the call is refused nothing
  // changes but the time.
  static void PopulatePages(void* begin, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    // Below this, faulting the pages in one by one costs less than the call.
    constexpr size_t kWorthPopulating = size_t{64} << 10;
    if (bytes < kWorthPopulating) return;
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(page - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)bytes;
#endif
  }
};

}  // namespace

void UseHugePixelPages() {
  static const HugePixelPages pages;
  UsePixelPages(&pages);
}

}  // namespace zentavo
