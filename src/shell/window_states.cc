/*
 * Stops the program on a bad window code; a valid one returns without effect.
 */
#include "shell/window_states.h"

#include <cstdio>
#include <cstdlib>

namespace zentavo::window_state {

void ExpectAnalysisWindow(int state) {
  if (IsAnalysisWindow(state)) return;
  std::fprintf(stderr, "WindowState %d names no analysis window\n", state);
  std::abort();
}

}  // namespace zentavo::window_state
