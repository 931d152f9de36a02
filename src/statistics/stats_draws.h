#pragma once

#include "history/draw_record.h"

// Which draws the statistics count. A fair-draw model needs all six numbers
// of a draw, drawn from the numbers of the game in force at that draw; a
// draw whose numbers are not held, or one that holds a number its game did
// not have, says nothing certain and is left out of every count.
namespace zentavo::statistics {

// The game grew from 6 of 36 to 6 of 42 numbers with this draw.
inline constexpr int kFirstDrawOf42 = 741;
inline constexpr int kNumbersPerDraw = 6;

// 36 before kFirstDrawOf42, 42 from it on.
int GameNumbers(int index);

enum class DrawUse { kCounted, kNotHeld, kInvalid };

// kCounted for six distinct ascending numbers 1..GameNumbers(index).
DrawUse ClassifyDraw(int index, const DrawRecord& record);

struct LeftOut {
  int not_held = 0;  // six zeros
  int invalid = 0;   // a number outside the game, or repeated

  int Total() const { return not_held + invalid; }
  // Counts use when it is not kCounted; true when it is.
  bool Counted(DrawUse use);
};

}  // namespace zentavo::statistics
