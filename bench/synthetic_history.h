#pragma once

#include "history/draw_history.h"

// Histories longer than the built-in one, to show how the archive-based
// analyses grow with the number of draws.
namespace zentavo::bench {

// draw_count draws (208..32767) of six distinct ascending numbers 1..42,
// the same for every run of the benchmarks.
DrawHistory SyntheticHistory(int draw_count);

}  // namespace zentavo::bench
