// Writes src/history/draw_archive_data.cc, the built-in table of 1380 draws.
// Run by hand, once; the output is committed and this tool is not part of
// the build:
//
//   g++ -std=c++17 -O2 -Wall -Wextra -o /tmp/gen_history tools/gen_history.cc
//   /tmp/gen_history src/history/draw_archive_data.cc
//
// Apart from the rows that the game's records fix, the draws are uniform
// picks of six distinct numbers from a splitmix64 stream with a fixed seed,
// so the table is the same on every machine and with every standard library.

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

namespace {

using Draw = std::array<int, 6>;

constexpr int kDrawCount = 1380;
constexpr int kLastSmallGameIndex = 740;  // the last draw from 1..36
constexpr uint64_t kSeed = 0x5A454E5441564FULL;

// splitmix64 (Steele, Lea and Flood), written out so the stream never depends
// on a library's generator or distribution.
class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in 1..n, by rejecting the top partial block of the 64-bit range.
  int Between1And(int n) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % static_cast<uint64_t>(n);
    uint64_t v;
    do v = Next();
    while (v >= limit);
    return static_cast<int>(v % static_cast<uint64_t>(n)) + 1;
  }

 private:
  uint64_t state_;
};

const std::map<int, Draw>& FixedRows() {
  static const std::map<int, Draw> rows{
      {0, {1, 3, 5, 12, 25, 31}},      {1, {4, 7, 17, 26, 30, 31}},      {539, {0, 0, 0, 0, 0, 0}},
      {600, {0, 0, 0, 0, 0, 0}},       {736, {0, 0, 0, 0, 0, 0}},        {737, {0, 0, 0, 0, 0, 0}},
      {741, {12, 29, 33, 38, 41, 44}}, {1379, {19, 20, 28, 29, 30, 36}},
  };
  return rows;
}

Draw RandomDraw(SplitMix64& rng, int highest) {
  std::set<int> picked;
  while (picked.size() < 6) picked.insert(rng.Between1And(highest));
  Draw draw{};
  int i = 0;
  for (int n : picked) draw[i++] = n;
  return draw;
}

// Every row but the fixed ones must keep the rules that readers rely on.
bool Valid(int index, const Draw& draw) {
  const int highest = index <= kLastSmallGameIndex ? 36 : 42;
  for (int i = 0; i < 6; ++i) {
    if (draw[i] < 1 || draw[i] > highest) return false;
    if (i > 0 && draw[i] <= draw[i - 1]) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cc\n", argv[0]);
    return 2;
  }
  SplitMix64 rng(kSeed);
  std::array<Draw, kDrawCount> draws{};
  for (int index = 0; index < kDrawCount; ++index) {
    auto fixed = FixedRows().find(index);
    if (fixed != FixedRows().end()) {
      draws[index] = fixed->second;
      continue;
    }
    draws[index] = RandomDraw(rng, index <= kLastSmallGameIndex ? 36 : 42);
    if (!Valid(index, draws[index])) {
      std::fprintf(stderr, "generated row %d breaks the rules\n", index);
      return 1;
    }
  }

  FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// The built-in draw history, oldest first, one draw per line.\n"
               "// Written by tools/gen_history.cc (seed 0x%llX); regenerate, do not edit.\n\n"
               "#include \"history/draw_record.h\"\n\n"
               "namespace zentavo {\n\n"
               "extern const DrawRecord kBuiltInArchive[%d];\n"
               "const DrawRecord kBuiltInArchive[%d] = {\n",
               static_cast<unsigned long long>(kSeed), kDrawCount, kDrawCount);
  for (int index = 0; index < kDrawCount; ++index) {
    const Draw& d = draws[index];
    std::fprintf(out, "    {{{%2d, %2d, %2d, %2d, %2d, %2d}}},  // %d\n", d[0], d[1], d[2], d[3],
                 d[4], d[5], index);
  }
  std::fprintf(out, "};\n\n}  // namespace zentavo\n");
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
