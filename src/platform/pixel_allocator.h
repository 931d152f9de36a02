#pragma once

#include <cstddef>

namespace zentavo {

// How a system gives pages to a large block of pixels. A fresh block is
// paid page by page as the kernel clears and maps it; where the system
// offers huge pages, one 2 MiB page is cleared and mapped at once for a
// fraction of what 300 small ones cost. A backend that knows its system
// installs one; without, pixels come from the C++ heap alone.
class PixelPages {
 public:
  virtual ~PixelPages() = default;
  // The alignment a block of bytes asks for: a huge page where one pays,
  // else 0 for the heap's own.
  virtual size_t Alignment(size_t bytes) const = 0;
  // Readies a fresh block of size bytes (bytes rounded up to the
  // alignment) before it is written.
  virtual void Prepare(void* block, size_t size) const = 0;
};

// pages (null: none) serves the blocks allocated from now on; installed
// once, as a program starts, before its first block. A block is freed under
// the pages it was allocated with: a few aligned ones, once freed, are kept
// for the next blocks of their size.
void UsePixelPages(const PixelPages* pages);

void* AllocatePixels(size_t bytes);
void FreePixels(void* block, size_t bytes);

template <class T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { FreePixels(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const PixelAllocator<U>&) const {
    return false;
  }
};

}  // namespace zentavo
