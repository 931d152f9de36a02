#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "history/draw_history.h"
#include "history/draw_record.h"

// Histories drawn at random by the rules of the game, for checks of the
// statistics against what fair draws really do.
namespace zentavo::app_testing {

DrawRecord Record(int a, int b, int c, int d, int e, int f);

// Six distinct numbers of 1..numbers, ascending.
DrawRecord FairDraw(std::mt19937& random, int numbers);

// draws fair draws: 6 of 36 before draw 741, 6 of 42 from it on.
std::vector<DrawRecord> FairArchive(uint32_t seed, int draws);

// Makes number come up in exactly `drawings` of the draws first..last (of
// the 42-number game) of a fair archive, those draws chosen uniformly at
// random: for that number, a fair history given how often it was drawn
// there. The other numbers of a changed draw lose or gain one place.
void PlaceDrawings(std::vector<DrawRecord>& archive, int number, int first, int last, int drawings,
                   std::mt19937& random);

}  // namespace zentavo::app_testing
