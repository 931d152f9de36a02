#include "platform/pixel_allocator.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace zentavo {

namespace {

const PixelPages* installed_pages = nullptr;

// As operator new fails: a throw where exceptions are on, an abort in the
// browser build, which has them off.
[[noreturn]] void OutOfMemory() {
#if defined(__cpp_exceptions)
  throw std::bad_alloc();
#else
  std::abort();
#endif
}

// Aligned blocks given back, kept for the next surface of their size. A
// block freed and allocated anew is cleared and mapped again by the kernel,
// and the heap, cut up by the aligned blocks, grows with every round of
// them: a list of 210 pictures, each opening its windows afresh, grew to
// 59 MiB, or, giving its memory back after every picture, took a third
// longer than it does with them. Four places hold the screen and the
// windows of a picture; at most 8 MiB stays held after windows close.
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

size_t AlignmentOf(size_t bytes) { return installed_pages ? installed_pages->Alignment(bytes) : 0; }

size_t Whole(size_t bytes, size_t alignment) {
  return (bytes + alignment - 1) / alignment * alignment;
}

}  // namespace

void UsePixelPages(const PixelPages* pages) { installed_pages = pages; }

void* AllocatePixels(size_t bytes) {
  const size_t alignment = AlignmentOf(bytes);
  const size_t size = alignment ? Whole(bytes, alignment) : bytes;
  void* block = alignment ? ProcessKeptBlocks().Take(size) : nullptr;
  if (!block)
    block = alignment ? std::aligned_alloc(alignment, size) : std::malloc(bytes ? bytes : 1);
  if (!block) OutOfMemory();
  if (installed_pages) installed_pages->Prepare(block, size);
  return block;
}

void FreePixels(void* block, size_t bytes) {
  const size_t alignment = AlignmentOf(bytes);
  if (alignment && ProcessKeptBlocks().Keep(block, Whole(bytes, alignment))) return;
  std::free(block);
}

}  // namespace zentavo
