#pragma once

// Screen-sized pixel blocks on Linux's huge pages, each given all its pages
// in one call, for the programs' surfaces from now on.
namespace zentavo {

void UseHugePixelPages();

}  // namespace zentavo
