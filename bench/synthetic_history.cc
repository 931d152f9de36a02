#include "synthetic_history.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace zentavo::bench {

DrawHistory SyntheticHistory(int draw_count) {
  // mt19937's sequence is fixed by the standard; the distributions are not,
  // so the picks take its raw output.
  std::mt19937 generator(20240613u);
  std::vector<DrawRecord> archive(static_cast<size_t>(draw_count));
  std::array<uint8_t, 42> pool;
  for (DrawRecord& draw : archive) {
    std::iota(pool.begin(), pool.end(), uint8_t{1});
    for (int i = 0; i < 6; ++i) {
      const auto j = static_cast<size_t>(i) + generator() % static_cast<unsigned>(42 - i);
      std::swap(pool[static_cast<size_t>(i)], pool[j]);
    }
    std::copy_n(pool.begin(), 6, draw.numbers.begin());
    std::sort(draw.numbers.begin(), draw.numbers.end());
  }
  return DrawHistory::FromArchive(std::move(archive));
}

}  // namespace zentavo::bench
