#pragma once

#include <cstddef>

namespace zentavo {

// Memory for the pixels of large surfaces. A screen-sized block is given
// whole huge pages where the system offers them: a fresh block is paid page
// by page as the kernel clears and maps it, and one 2 MiB page is cleared
// and mapped at once for a fraction of what 300 small ones cost. A few
// such blocks, once freed, are kept for the next surfaces of their size.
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
  bool operator==(const PixelAllocator<U>&) const { return true; }
  template <class U>
  bool operator!=(const PixelAllocator<U>&) const { return false; }
};

}  // namespace zentavo
