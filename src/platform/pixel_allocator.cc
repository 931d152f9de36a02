#include "platform/pixel_allocator.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace zentavo {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr size_t kHugePage = size_t{2} << 20;
// A block this large fills most of a huge page; smaller ones stay among the
// other allocations, where a whole huge page would be waste.
constexpr size_t kWorthAHugePage = size_t{1} << 20;

bool TakesHugePages(size_t bytes) { return bytes >= kWorthAHugePage; }

// Blocks given back, kept for the next surface of their size. A block
// freed and allocated anew is cleared and mapped again by the kernel, and
// the heap, cut up by the aligned blocks, grows with every round of them:
// a list of 210 pictures, each opening its windows afresh, grew to 59 MiB,
// or, giving its memory back after every picture, took a third longer than
// it does with them. Four places hold the screen and the windows of a
// picture; at most 8 MiB stays held after windows close.
class KeptBlocks {
 public:
  void* Take(size_t whole) {
    std::lock_guard<std::mutex> hold(mutex_);
    for (Place& place : places_) {
      if (place.block && place.whole == whole) return std::exchange(place.block, nullptr);
    }
    return nullptr;
  }
  // False when every place is taken.
  bool Keep(void* block, size_t whole) {
    std::lock_guard<std::mutex> hold(mutex_);
    for (Place& place : places_) {
      if (!place.block) {
        place = {block, whole};
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr size_t kPlaces = 4;
  struct Place {
    void* block = nullptr;
    size_t whole = 0;
  };
  std::mutex mutex_;
  std::array<Place, kPlaces> places_{};
};

// Never destroyed: surfaces are freed up to the very end of the process.
KeptBlocks& ProcessKeptBlocks() {
  static KeptBlocks* kept = new KeptBlocks;
  return *kept;
}

size_t WholeHugePages(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

void* AllocateOnHugePages(size_t bytes) {
  const size_t whole = WholeHugePages(bytes);
  if (void* kept = ProcessKeptBlocks().Take(whole)) return kept;
  void* block = std::aligned_alloc(kHugePage, whole);
  if (!block) throw std::bad_alloc();
  // Refused where the system has no huge pages: then small pages it is.
  madvise(block, whole, MADV_HUGEPAGE);
  return block;
}

void FreeOnHugePages(void* block, size_t bytes) {
  if (!ProcessKeptBlocks().Keep(block, WholeHugePages(bytes))) std::free(block);
}
#else
bool TakesHugePages(size_t) { return false; }
void* AllocateOnHugePages(size_t bytes) { return ::operator new(bytes); }
void FreeOnHugePages(void* block, size_t) { ::operator delete(block); }
#endif

// Gives a block all its pages in one call, where touching it page by page
// would take a fault per page: on a virtual machine those faults cost more
// than painting a screen. Where the call is refused nothing changes but
// the time.
void PopulatePages(void* begin, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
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

}  // namespace

void* AllocatePixels(size_t bytes) {
  void* block = TakesHugePages(bytes) ? AllocateOnHugePages(bytes) : ::operator new(bytes);
  PopulatePages(block, bytes);
  return block;
}

void FreePixels(void* block, size_t bytes) {
  if (TakesHugePages(bytes)) {
    FreeOnHugePages(block, bytes);
  } else {
    ::operator delete(block);
  }
}

}  // namespace zentavo
