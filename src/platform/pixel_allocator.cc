#include "platform/pixel_allocator.h"

#include <cstdlib>
#include <new>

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

}  // namespace

void UsePixelPages(const PixelPages* pages) { installed_pages = pages; }

void* AllocatePixels(size_t bytes) {
  const size_t alignment = installed_pages ? installed_pages->Alignment(bytes) : 0;
  const size_t size = alignment ? (bytes + alignment - 1) / alignment * alignment : bytes;
  void* block = alignment ? std::aligned_alloc(alignment, size) : std::malloc(bytes ? bytes : 1);
  if (!block) OutOfMemory();
  if (installed_pages) installed_pages->Prepare(block, size);
  return block;
}

void FreePixels(void* block, size_t) { std::free(block); }

}  // namespace zentavo
