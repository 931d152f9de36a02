#pragma once

#include <array>

#include "history/draw_history.h"
#include "history/json_writer.h"
#include "history/periods.h"

namespace zentavo {

// The two-year stroke pattern: the six numbers of every working row, oldest
// first. A missing draw keeps its six zeros.
struct PatternsFigures {
  std::array<std::array<int, 6>, kWorkingRows> columns{};  // columns[k - 1]: row k
};

PatternsFigures ComputePatternsFigures(const DrawHistory& history);

// Whether a press at client y falls in the band of the number rows.
constexpr bool PatternsPressAccepted(int y) { return y > 23 && y < 360; }
// The number whose band holds client y; y must be accepted.
constexpr int PatternsNumberAt(int y) { return (y - 24) / 8 + 1; }
// The top of number n's band.
constexpr int PatternsBandTop(int n) { return 8 * n + 16; }

// The figures as the keys of zentavo-cli report's JSON object.
void WriteFiguresJson(JsonWriter& json, const PatternsFigures& f);

}  // namespace zentavo
