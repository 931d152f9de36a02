// The removal of the newest entered draw: the history returns to exactly
// what it held before the append, and the journal's remove records replay
// only over the draw they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/journal.h"
#include "same_stores.h"

namespace zentavo {
namespace {

// Shuffles 1 to 42 and sorts just the first six, which gives six distinct numbers in ascending
// order. Replay refuses numbers that repeat or descend, so the random journal below depends on
// this.
DrawRecord RandomDraw(std::mt19937& random) {
  std::vector<int> all;
  for (int n = 1; n <= 42; ++n) all.push_back(n);
  std::shuffle(all.begin(), all.end(), random);
  std::sort(all.begin(), all.begin() + 6);
  DrawRecord r;
  for (int i = 0; i < 6; ++i) r.numbers[i] = static_cast<uint8_t>(all[i]);
  return r;
}

using testing::ExpectSameStores;

std::string Line(JournalRecordKind kind, int index, const DrawRecord& r) {
  return FormatJournalRecord(kind, index, r);
}

TEST(RemoveNewest, UndoesAppendsOneByOneAcrossRingWraps) {
  // 500 appends pass the ring's end twice; each removal must give back the
  // history of one append fewer, built independently.
  std::mt19937 random(5);
  std::vector<DrawRecord> draws;
  for (int i = 0; i < 500; ++i) draws.push_back(RandomDraw(random));
  DrawHistory history = DrawHistory::BuiltIn();
  for (const DrawRecord& d : draws) history.Append(d);
  // Here kept is the number of appended draws left once this pass has removed one, so the first
  // pass leaves 499 and the last leaves 0.
  for (int kept = 499; kept >= 0; kept -= 1) {
    ASSERT_TRUE(history.CanRemoveNewest());
    history.RemoveNewest();
    // The expected history is rebuilt from the start for each comparison, so only some passes
    // compare: multiples of 37, from 481 down, and the last four. The removal above still runs in
    // each pass.
    if (kept % 37 != 0 && kept > 3) continue;
    SCOPED_TRACE(::testing::Message() << kept << " appends kept");
    DrawHistory expected = DrawHistory::BuiltIn();
    for (int i = 0; i < kept; ++i) expected.Append(draws[i]);
    ExpectSameStores(history, expected);
  }
  EXPECT_FALSE(history.CanRemoveNewest());
  ExpectSameStores(history, DrawHistory::BuiltIn());
}

TEST(RemoveNewest, OnlyAppendedDrawsCanGo) {
  DrawHistory history = DrawHistory::BuiltIn();
  EXPECT_EQ(history.BuiltInDrawCount(), 1380);
  EXPECT_FALSE(history.CanRemoveNewest());
  history.Append(DrawRecord{{1, 2, 3, 4, 5, 6}});
  EXPECT_TRUE(history.CanRemoveNewest());
  EXPECT_EQ(history.BuiltInDrawCount(), 1380);
  // Figures kept from before must see that the history changed.
  const int revision = history.Revision();
  // Append and removal together bring the draw count back to where it was, so a cache that looked
  // at the count alone would miss the change. The revision has to differ from the one taken while
  // the draw was held.
  history.RemoveNewest();
  EXPECT_NE(history.Revision(), revision);
}

TEST(ReplayRemoval, RulesOfARemoveRecord) {
  const DrawRecord a{{1, 2, 3, 4, 5, 6}};
  const DrawRecord b{{7, 8, 9, 10, 11, 12}};
  const DrawRecord c{{13, 14, 15, 16, 17, 18}};
  // The real numbers of the last built-in draw, so that its removal is refused because it is built
  // in and not because the numbers differ.
  const DrawRecord built_in_newest = DrawHistory::BuiltIn().Archive(1379);
  using K = JournalRecordKind;
  const std::string header(kJournalHeaderLine);
  struct Case {
    const char* name;
    std::string text;
    // Draws held after the replay: 1380, plus the applied appends, less the applied removals. Two
    // appends and a refused removal give 1382.
    int draw_count;
    std::vector<bool> applied;  // line 2 on
  } cases[] = {
      {"the newest entered draw goes",
       header + Line(K::kAppend, 1380, a) + Line(K::kRemove, 1380, a),
       1380,
       {true, true}},
      {"one removal each, newest first",
       header + Line(K::kAppend, 1380, a) + Line(K::kAppend, 1381, b) + Line(K::kRemove, 1381, b) +
           Line(K::kRemove, 1380, a),
       1380,
       {true, true, true, true}},
      {"never an older draw",
       header + Line(K::kAppend, 1380, a) + Line(K::kAppend, 1381, b) + Line(K::kRemove, 1380, a),
       1382,
       {true, true, false}},
      {"never a built-in draw", header + Line(K::kRemove, 1379, built_in_newest), 1380, {false}},
      {"never a draw holding other numbers",
       header + Line(K::kAppend, 1380, a) + Line(K::kRemove, 1380, b),
       1381,
       {true, false}},
      {"its corrections go with it, and the index is free again",
       header + Line(K::kAppend, 1380, a) + Line(K::kCorrect, 1380, b) + Line(K::kRemove, 1380, b) +
           Line(K::kAppend, 1380, c),
       1381,
       {true, true, true, true}},
      {"a removal that names the draw before its correction is refused",
       header + Line(K::kAppend, 1380, a) + Line(K::kCorrect, 1380, b) + Line(K::kRemove, 1380, a),
       1381,
       {true, true, false}},
      {"a removal cut short is never applied",
       header + Line(K::kAppend, 1380, a) + Line(K::kRemove, 1380, a).substr(0, 20),
       1381,
       {true, false}},
      {"a removal without its newline is never applied",
       header + Line(K::kAppend, 1380, a) +
           [&] {
             // Only the newline goes and the CRC stays whole, so the missing line end is the one
             // cause for refusal.
             std::string l = Line(K::kRemove, 1380, a);
             l.pop_back();
             return l;
           }(),
       1381,
       {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawHistory history = DrawHistory::BuiltIn();
    const ReplayResult result = ReplayJournal(c.text, history);
    EXPECT_EQ(history.DrawCount(), c.draw_count);
    // A line that was cut short has an outcome too. The sizes must agree before the loop indexes
    // both lists.
    ASSERT_EQ(result.lines.size(), c.applied.size());
    for (size_t i = 0; i < c.applied.size(); ++i)
      EXPECT_EQ(result.lines[i].applied, c.applied[i])
          << "line " << i + 2 << ": " << result.lines[i].reason;
  }
}

TEST(ReplayRemoval, AfterRemovalsTheHistoryIsTheOneOfTheDrawsThatStay) {
  // Appends, corrections and removals at random, against the history of the
  // draws that stay, appended and corrected directly.
  std::mt19937 random(11);
  std::string text(kJournalHeaderLine);
  std::vector<DrawRecord> held;  // the entered draws, as corrected
  for (int step = 0; step < 2000; ++step) {
    // Rolls 0 to 4 append, 5 and 6 correct, 7 to 9 remove. Appends outweigh removals, so the list
    // tends to grow, while an empty list forces an append because there is nothing to correct or
    // remove.
    const int roll = static_cast<int>(random() % 10);
    // The index the next append must carry. The newest entered draw is therefore at index - 1,
    // which the correct and remove records use.
    const int index = 1380 + static_cast<int>(held.size());
    if (roll < 5 || held.empty()) {
      held.push_back(RandomDraw(random));
      text += FormatJournalRecord(JournalRecordKind::kAppend, index, held.back());
    } else if (roll < 7) {
      held.back() = RandomDraw(random);
      text += FormatJournalRecord(JournalRecordKind::kCorrect, index - 1, held.back());
    } else {
      // The record is written before the pop because it must name the numbers now held, including
      // any correction; a removal with the earlier numbers would be refused.
      text += FormatJournalRecord(JournalRecordKind::kRemove, index - 1, held.back());
      held.pop_back();
    }
  }
  DrawHistory replayed = DrawHistory::BuiltIn();
  const ReplayResult result = ReplayJournal(text, replayed);
  // Each record was valid at the point where it was written, so a single skip means that replay
  // and this model disagree.
  EXPECT_EQ(result.SkippedCount(), 0);
  DrawHistory expected = DrawHistory::BuiltIn();
  // The list already holds the corrected numbers, so plain appends are enough to build the
  // expected history.
  for (const DrawRecord& d : held) expected.Append(d);
  ExpectSameStores(replayed, expected);
}

// The line is spelled out in full, so a change to the layout or to the text under the CRC shows
// here even if the formatter and the replay change together.
TEST(FormatJournalRecord, ARemovalNamesTheDrawItTakes) {
  EXPECT_EQ(
      FormatJournalRecord(JournalRecordKind::kRemove, 1380, DrawRecord{{3, 9, 17, 22, 30, 41}}),
      "remove 1380 3 9 17 22 30 41 27ba3f04\n");
}

}  // namespace
}  // namespace zentavo
