#include "history/draw_history.h"

#include <iterator>
#include <utility>

#include "history/require.h"

namespace zentavo {

extern const DrawRecord kBuiltInArchive[1380];

namespace {

// The ring position one step on from position, 208 being followed by 1.
int NextRingPosition(int position) { return position == kRingSize ? 1 : position + 1; }

}  // namespace

DrawHistory DrawHistory::BuiltIn() {
  return FromArchive(
      std::vector<DrawRecord>(std::begin(kBuiltInArchive), std::end(kBuiltInArchive)));
}

DrawHistory DrawHistory::FromArchive(std::vector<DrawRecord> archive) {
  const int count = static_cast<int>(archive.size());
  Require(count >= kRingSize, "an archive needs at least 208 draws to fill the ring");
  Require(count <= kMaxDrawCount, "an archive holds at most 32767 draws");
  DrawHistory history;
  history.archive_ = std::move(archive);
  // Draw i belongs at position i % 208 + 1, so 1380 draws put the newest at 132 after 6 full
  // turns, and 6 * 208 + 132 gives the count back.
  history.ring_newest_ = (count - 1) % kRingSize + 1;
  history.ring_wraps_ = (count - history.ring_newest_) / kRingSize;
  for (int r = 1; r <= kRingSize; ++r) {
    // Adding kRingSize keeps positions past the newest from going negative: with the newest at
    // 132, position 133 gets age 207, the oldest.
    const int age = ((history.ring_newest_ - r) % kRingSize + kRingSize) % kRingSize;
    history.ring_[r] = history.archive_[count - 1 - age];
  }
  history.BuildWorkingCopy();
  history.built_in_count_ = count;
  return history;
}

void DrawHistory::BuildWorkingCopy() {
  draw_count_ = ring_wraps_ * kRingSize + ring_newest_;
  Require(draw_count_ == static_cast<int>(archive_.size()),
          "the ring header does not match the number of archived draws");
  int r = ring_newest_;
  for (int k = 1; k <= kRingSize; ++k) {
    r = NextRingPosition(r);
    working_[k] = ring_[r];
  }
  working_[kRingSize + 1] = DrawRecord{};
}

void DrawHistory::Correct(int index, const DrawRecord& record) {
  Require(CanCorrect(index), "only one of the newest 208 draws can be corrected");
  const int age = draw_count_ - 1 - index;  // 0 for the newest draw
  int position = ring_newest_ - age;
  if (position < 1) position += kRingSize;
  archive_[index] = record;
  ring_[position] = record;
  // With 1380 draws, index 1377 has age 2 and lands at position 130 and row 206.
  working_[kRingSize - age] = record;
  ++revision_;
}

void DrawHistory::Append(const DrawRecord& record) {
  Require(CanAppend(), "the history is full");
  archive_.push_back(record);
  ring_newest_ = NextRingPosition(ring_newest_);
  if (ring_newest_ == 1) ++ring_wraps_;
  ring_[ring_newest_] = record;
  BuildWorkingCopy();
  ++revision_;
}

void DrawHistory::RemoveNewest() {
  Require(CanRemoveNewest(), "only an appended draw can be removed");
  archive_.pop_back();
  // The position held the draw 208 before the removed one until the append.
  ring_[ring_newest_] = archive_[archive_.size() - kRingSize];
  // Tested before ring_newest_ steps back, since leaving position 1 is what undoes a turn.
  if (ring_newest_ == 1) --ring_wraps_;
  ring_newest_ = ring_newest_ == 1 ? kRingSize : ring_newest_ - 1;
  BuildWorkingCopy();
  ++revision_;
}

}  // namespace zentavo
