/*
 * Builds draw histories from a seed or a caller's generator. An archive is a run of draws taken
 * from one generator, so with the same library the same seed gives the same draws again.
 * PlaceDrawings then edits such an archive in place and leaves the six numbers of a changed draw
 * distinct and ascending.
 */
#include "fair_history.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zentavo::app_testing {

DrawRecord Record(int a, int b, int c, int d, int e, int f) {
  DrawRecord r;
  r.numbers = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
               static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
  return r;
}

DrawRecord FairDraw(std::mt19937& random, int numbers) {
  std::vector<int> pool(numbers);
  std::iota(pool.begin(), pool.end(), 1);
  // The first six places of a Fisher-Yates shuffle.
  for (int k = 0; k < 6; ++k) {
    // Picking from k on, k included, leaves the places already filled alone, so no number comes
    // twice.
    std::uniform_int_distribution<int> pick(k, numbers - 1);
    std::swap(pool[k], pool[pick(random)]);
  }
  std::sort(pool.begin(), pool.begin() + 6);
  return Record(pool[0], pool[1], pool[2], pool[3], pool[4], pool[5]);
}

std::vector<DrawRecord> FairArchive(uint32_t seed, int draws) {
  std::mt19937 random(seed);
  std::vector<DrawRecord> archive;
  for (int i = 0; i < draws; ++i) archive.push_back(FairDraw(random, i < 741 ? 36 : 42));
  return archive;
}

void PlaceDrawings(std::vector<DrawRecord>& archive, int number, int first, int last, int drawings,
                   std::mt19937& random) {
  std::vector<int> draws(last - first + 1);
  std::iota(draws.begin(), draws.end(), first);
  std::shuffle(draws.begin(), draws.end(), random);
  for (size_t k = 0; k < draws.size(); ++k) {
    DrawRecord& r = archive[draws[k]];
    // With draws 1000 to 1009 and drawings 3, the first three shuffled draws must hold number and
    // the other seven must not.
    const bool wanted = static_cast<int>(k) < drawings;
    if (wanted == r.Contains(number)) continue;
    // Swap one number of the draw, number itself when it must go, for one
    // the draw does not hold, number itself when it must come.
    std::uniform_int_distribution<int> place(0, 5);
    int slot = place(random);
    for (int i = 0; i < 6; ++i) {
      if (r.numbers[i] == number) slot = i;
    }
    // Starting from number makes the loop below run at least once when number must go, and not at
    // all when it must come.
    int replacement = number;
    std::uniform_int_distribution<int> pick(1, 42);
    while (!wanted && (replacement == number || r.Contains(replacement)))
      replacement = pick(random);
    r.numbers[slot] = static_cast<uint8_t>(replacement);
    std::sort(r.numbers.begin(), r.numbers.end());
  }
}

}  // namespace zentavo::app_testing
