#pragma once

#include <array>
#include <cstdint>

#include "platform/canvas.h"

namespace zentavo {

// Ascending, in place: the generator shows and keeps the pick sorted.
void SortRandomPick(std::array<uint8_t, 6>& pick);

// The six numbers of an ascending pick as dot-matrix digits in six
// coloured boxes, zigzagging from the top left.
void PaintRandomGenerator(Canvas& canvas, const std::array<uint8_t, 6>& pick);

}  // namespace zentavo
