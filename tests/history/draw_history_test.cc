/*
 * Checks the three stores a DrawHistory keeps of the same draws: the archive, a ring of the newest
 * 208 and a working copy that lists those 208 from oldest to newest. ExpectConsistent states how
 * the three must agree, and the tests that build, append to or correct a history call it to check
 * the result. Most tests start from the built-in 1380 draws, while those that need another length
 * fill an archive with DistinctDraw. Many cases sit at the seam where the ring goes from position
 * 208 back to 1.
 */
#include "history/draw_history.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "history/periods.h"

namespace zentavo {
namespace {

// Stores the numbers in the order given and checks nothing. The casts are needed because a braced
// list refuses to narrow int to uint8_t.
DrawRecord Record(int a, int b, int c, int d, int e, int f) {
  DrawRecord r;
  r.numbers = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
               static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
  return r;
}

// A valid draw that differs from its neighbours, so misplaced rows show.
DrawRecord DistinctDraw(int seed) {
  // The first number runs 1..37, so the sixth is at most 42: seed 36 gives 37..42 and seed 37
  // starts over at 1..6. The cycle of 37 does not divide 208, so a row that is off by one whole
  // turn of the ring shows too.
  const int a = seed % 37 + 1;
  return Record(a, a + 1, a + 2, a + 3, a + 4, a + 5);
}

// The ring and working copy must hold the newest 208 archive rows. Walks the
// ring backwards from the newest position rather than using the position
// formula, and checks the header against the archive's size.
void ExpectConsistent(const DrawHistory& h) {
  // RingNewest runs 1..208, not 0..207, so a ring that has just filled up has not wrapped yet: 416
  // draws are 1 * 208 + 208, and 417 are 2 * 208 + 1. These are ASSERTs because the walk below
  // uses the values as positions.
  ASSERT_EQ(h.DrawCount(), h.RingWraps() * kRingSize + h.RingNewest());
  ASSERT_GE(h.RingNewest(), 1);
  ASSERT_LE(h.RingNewest(), kRingSize);
  EXPECT_EQ(h.LastDrawIndex(), h.DrawCount() - 1);
  int position = h.RingNewest();
  // Visits exactly kRingSize indices, for 1380 draws 1379 down to 1172. A history of fewer than
  // 208 draws would take the index below zero.
  for (int index = h.LastDrawIndex(); index > h.LastDrawIndex() - kRingSize; --index) {
    EXPECT_EQ(h.RingPosition(position), h.Archive(index)) << "position " << position;
    position = position == 1 ? kRingSize : position - 1;
  }
  // Row 1 is the oldest of the 208 and row 208 the newest: with 1380 draws they are indices 1172
  // and 1379.
  for (int row = 1; row <= kWorkingRows; ++row)
    EXPECT_EQ(h.WorkingCopy(row), h.Archive(h.DrawCount() - 209 + row)) << "row " << row;
  // The row for the coming draw must stay blank, whatever was appended or corrected before.
  EXPECT_EQ(h.WorkingCopy(kNextDrawRow), DrawRecord{});
}

TEST(BuiltInHistory, HeaderAndCount) {
  const DrawHistory h = DrawHistory::BuiltIn();
  // 1380 = 6 * 208 + 132.
  EXPECT_EQ(h.RingNewest(), 132);
  EXPECT_EQ(h.RingWraps(), 6);
  EXPECT_EQ(h.DrawCount(), 1380);
  EXPECT_EQ(h.LastDrawIndex(), 1379);
  ExpectConsistent(h);
}

TEST(BuiltInHistory, FixedRows) {
  const DrawHistory h = DrawHistory::BuiltIn();
  EXPECT_EQ(h.Archive(0), Record(1, 3, 5, 12, 25, 31));
  EXPECT_EQ(h.Archive(1), Record(4, 7, 17, 26, 30, 31));
  EXPECT_EQ(h.Archive(741), Record(12, 29, 33, 38, 41, 44));
  EXPECT_EQ(h.Archive(1379), Record(19, 20, 28, 29, 30, 36));
}

TEST(BuiltInHistory, RowsKeepTheRangesOfTheirEra) {
  const DrawHistory h = DrawHistory::BuiltIn();
  std::set<int> empty_rows, rows_above_36, rows_above_42;
  for (int index = 0; index <= h.LastDrawIndex(); ++index) {
    const DrawRecord& r = h.Archive(index);
    // Empty rows leave the loop here, because their equal numbers would fail the strict order
    // checked below.
    if (r == DrawRecord{}) {
      empty_rows.insert(index);
      EXPECT_FALSE(r.Held());
      continue;
    }
    EXPECT_TRUE(r.Held()) << index;
    EXPECT_GE(r.numbers[0], 1) << index;
    // Strictly ascending also means distinct, and it makes numbers[5] the largest, so that one
    // number decides both range checks.
    for (int i = 1; i < 6; ++i) EXPECT_LT(r.numbers[i - 1], r.numbers[i]) << index;
    if (r.numbers[5] > 36) rows_above_36.insert(index);
    if (r.numbers[5] > 42) rows_above_42.insert(index);
  }
  EXPECT_EQ(empty_rows, (std::set<int>{539, 600, 736, 737}));
  EXPECT_EQ(rows_above_42, std::set<int>{741});
  // Guards the next check, which dereferences the first element. The set is sorted, so that
  // element is the earliest draw with a number above 36.
  ASSERT_FALSE(rows_above_36.empty());
  EXPECT_EQ(*rows_above_36.begin(), 741);
  // The larger game draws its new numbers often enough for the analyses to
  // see them.
  EXPECT_GT(rows_above_36.size(), 100u);
}

TEST(BuiltInHistory, EveryNumberOfTheLargerGameIsDrawn) {
  const DrawHistory h = DrawHistory::BuiltIn();
  std::set<int> seen;
  // Starts after draw 741, whose 44 would spoil the count and the maximum. The empty rows lie
  // before it as well, so no zeros are collected.
  for (int index = 742; index <= h.LastDrawIndex(); ++index)
    for (uint8_t n : h.Archive(index).numbers) seen.insert(n);
  // 42 different values with 1 as the lowest and 42 as the highest leave no gap between them.
  EXPECT_EQ(seen.size(), 42u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 42);
}

TEST(BuiltInHistory, RingPositionsHoldTheirIndices) {
  const DrawHistory h = DrawHistory::BuiltIn();
  // Positions 133..208 hold 1172..1247, positions 1..132 hold 1248..1379.
  for (int position = 1; position <= kRingSize; ++position) {
    const int index = position >= 133 ? 1172 + (position - 133) : 1248 + (position - 1);
    EXPECT_EQ(h.RingPosition(position), h.Archive(index)) << "position " << position;
  }
  EXPECT_EQ(h.RingPosition(132), h.Archive(1379));
}

TEST(BuiltInHistory, WorkingCopyFollowsTheRingOrder) {
  const DrawHistory h = DrawHistory::BuiltIn();
  // The cases are both ends of the working copy and both sides of the ring's seam: position 208 is
  // row 76, and position 1 follows it as row 77.
  struct Case {
    int position, row, index;
  };
  for (const Case& c :
       {Case{133, 1, 1172}, Case{208, 76, 1247}, Case{1, 77, 1248}, Case{132, 208, 1379}}) {
    EXPECT_EQ(h.WorkingCopy(c.row), h.RingPosition(c.position)) << "row " << c.row;
    EXPECT_EQ(h.WorkingCopy(c.row), h.Archive(c.index)) << "row " << c.row;
  }
  EXPECT_EQ(h.WorkingCopy(209), DrawRecord{});
}

// Neighbouring draws must differ for the row checks above to mean anything.
TEST(BuiltInHistory, NeighbouringRingDrawsDiffer) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int row = 2; row <= kWorkingRows; ++row)
    EXPECT_NE(h.WorkingCopy(row), h.WorkingCopy(row - 1)) << row;
}

TEST(FromArchive, LaysOutTheRingForAnyCount) {
  struct Case {
    int count, newest, wraps;
  };
  // The counts sit on the edges: 208 just fills the ring, 209 takes the first wrap, and 416 and
  // 417 lie on either side of the second. The last is 157 * 208 + 111.
  const Case cases[] = {{208, 208, 0}, {209, 1, 1},    {400, 192, 1},    {416, 208, 1},
                        {417, 1, 2},   {1380, 132, 6}, {32767, 111, 157}};
  for (const Case& c : cases) {
    std::vector<DrawRecord> archive;
    for (int i = 0; i < c.count; ++i) archive.push_back(DistinctDraw(i));
    const DrawHistory h = DrawHistory::FromArchive(archive);
    EXPECT_EQ(h.DrawCount(), c.count);
    EXPECT_EQ(h.RingNewest(), c.newest) << c.count;
    EXPECT_EQ(h.RingWraps(), c.wraps) << c.count;
    // A sample of the whole archive is enough here, since ExpectConsistent compares the newest 208
    // one by one.
    for (int i = 0; i < c.count; i += 97) EXPECT_EQ(h.Archive(i), archive[i]);
    ExpectConsistent(h);
  }
}

TEST(FromArchive, RefusesAnArchiveThatCannotFillTheRing) {
  EXPECT_DEATH(DrawHistory::FromArchive(std::vector<DrawRecord>(207)), "at least 208");
}

TEST(Append, AddsTheNextDrawAcrossARingWrap) {
  DrawHistory h = DrawHistory::BuiltIn();
  // From position 132, 76 appends reach 208 and the 77th wraps to 1.
  for (int n = 0; n < 90; ++n) {
    // Indices start at 0, so the count before the append is the index of the new draw.
    const int count_before = h.DrawCount();
    const DrawRecord record = DistinctDraw(n + 3);
    h.Append(record);
    ASSERT_EQ(h.DrawCount(), count_before + 1);
    EXPECT_EQ(h.Archive(count_before), record);
    EXPECT_EQ(h.WorkingCopy(208), record);
    EXPECT_EQ(h.RingPosition(h.RingNewest()), record);
    ExpectConsistent(h);
    // n counts from 0, so this is the 76th append. Reaching 208 leaves the wrap count alone; the
    // step to position 1 raises it.
    if (n == 75) {
      EXPECT_EQ(h.RingNewest(), 208);
      EXPECT_EQ(h.RingWraps(), 6);
    }
    if (n == 76) {
      EXPECT_EQ(h.RingNewest(), 1);
      EXPECT_EQ(h.RingWraps(), 7);
    }
  }
  EXPECT_EQ(h.Archive(0), Record(1, 3, 5, 12, 25, 31));
  EXPECT_EQ(h.Archive(1379), Record(19, 20, 28, 29, 30, 36));
  // Row 1 has moved on with the appends, from index 1172 to 1262.
  EXPECT_EQ(h.WorkingCopy(1), h.Archive(1380 + 90 - 208));
}

TEST(Append, StopsAtTheLargestIndex) {
  // One draw short of the limit, so that a single append reaches it.
  DrawHistory h =
      DrawHistory::FromArchive(std::vector<DrawRecord>(kMaxDrawCount - 1, DistinctDraw(0)));
  EXPECT_TRUE(h.CanAppend());
  h.Append(DistinctDraw(1));
  EXPECT_EQ(h.DrawCount(), kMaxDrawCount);
  EXPECT_EQ(h.Archive(kMaxDrawCount - 1), DistinctDraw(1));
  EXPECT_FALSE(h.CanAppend());
  EXPECT_DEATH(h.Append(DistinctDraw(2)), "full");
}

TEST(Revision, MovesOnWithEveryCorrectAndAppendOnly) {
  DrawHistory h = DrawHistory::BuiltIn();
  int seen = h.Revision();
  h.Correct(h.LastDrawIndex(), h.Archive(h.LastDrawIndex()));  // even the same draw again
  EXPECT_NE(h.Revision(), seen);
  seen = h.Revision();
  h.Append(DistinctDraw(4));
  EXPECT_NE(h.Revision(), seen);
  seen = h.Revision();
  // Neither rebuilding the working copy nor copying the history changes a draw, so the revision
  // must stand still.
  h.BuildWorkingCopy();
  const DrawHistory copy = h;
  EXPECT_EQ(h.Revision(), seen);
  EXPECT_EQ(copy.Revision(), seen);
}

TEST(Correct, ReachesOnlyTheNewest208) {
  const DrawHistory h = DrawHistory::BuiltIn();
  EXPECT_FALSE(h.CanCorrect(1171));
  EXPECT_TRUE(h.CanCorrect(1172));
  EXPECT_TRUE(h.CanCorrect(1379));
  EXPECT_FALSE(h.CanCorrect(1380));
  EXPECT_FALSE(h.CanCorrect(-1));
}

TEST(Correct, ReplacesTheDrawInArchiveRingAndWorkingCopy) {
  // The appends leave the newest draw at ring positions 132, 208, 1 and 24, so the seam falls at a
  // different place among the correctable draws.
  for (int appended : {0, 76, 77, 100}) {
    DrawHistory h = DrawHistory::BuiltIn();
    for (int n = 0; n < appended; ++n) h.Append(DistinctDraw(n));
    const int first = h.DrawCount() - kRingSize;
    // With nothing appended, first + 75 and first + 76 are positions 208 and 1, the two sides of
    // the seam.
    for (int index : {first, first + 1, first + 75, first + 76, h.LastDrawIndex()}) {
      // For the oldest correctable draw this neighbour lies just outside the ring, and the
      // correction must not spill into it.
      const DrawRecord before_neighbour = h.Archive(index - 1);
      const DrawRecord record = Record(2, 9, 14, 22, 35, 41);
      h.Correct(index, record);
      EXPECT_EQ(h.Archive(index), record) << appended << " " << index;
      EXPECT_EQ(h.WorkingCopy(index - first + 1), record) << appended << " " << index;
      EXPECT_EQ(h.Archive(index - 1), before_neighbour);
      ExpectConsistent(h);
      h.BuildWorkingCopy();  // the ring alone must carry the correction
      EXPECT_EQ(h.WorkingCopy(index - first + 1), record) << appended << " " << index;
    }
  }
}

TEST(Correct, RefusesADrawOutsideTheRing) {
  DrawHistory h = DrawHistory::BuiltIn();
  EXPECT_DEATH(h.Correct(1171, DistinctDraw(0)), "newest 208");
}

TEST(PeriodTables, RowRangesHoldTheStatedDrawCounts) {
  for (int p = 1; p <= 5; ++p)
    EXPECT_EQ(kWorkingRows - PeriodFirstRow[p] + 1, PeriodDrawCount[p]) << p;
  // The rows that each period has beyond the next shorter one. They add up to 208, and entry 6 of
  // PeriodFirstRow is the bound that closes the fifth step.
  const int disjoint_sizes[] = {104, 52, 26, 14, 12};
  for (int p = 1; p <= 5; ++p)
    EXPECT_EQ(PeriodFirstRow[p + 1] - PeriodFirstRow[p], disjoint_sizes[p - 1]) << p;
  EXPECT_GT(PeriodFirstRow[6], kWorkingRows);
}

}  // namespace
}  // namespace zentavo
