/*
 * Prints the broken rule to stderr and aborts, so nothing after a failed check runs.
 */
#include "history/require.h"

#include <cstdio>
#include <cstdlib>

namespace zentavo {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "zentavo: broken invariant: %s\n", what);
  std::abort();
}

}  // namespace zentavo
