#pragma once

#include <array>
#include <vector>

#include "history/draw_record.h"

namespace zentavo {

inline constexpr int kRingSize = 208;
inline constexpr int kMaxDrawCount = 32767;  // DrawIndex is 16-bit signed

// The whole record of past draws: the archive of every held draw by index,
// the ring of the newest 208 with its header, and the two-year working copy
// built from the ring (rows 1..208 oldest first, row 209 the next draw).
class DrawHistory {
 public:
  // The built-in history of 1380 draws.
  static DrawHistory BuiltIn();
  // A history holding archive (at least 208 draws), its ring laid out as
  // the built-in one is: for tests and benchmarks.
  static DrawHistory FromArchive(std::vector<DrawRecord> archive);

  // Computes DrawCount from the ring header and fills the working copy.
  void BuildWorkingCopy();

  int DrawCount() const { return draw_count_; }
  int LastDrawIndex() const { return draw_count_ - 1; }
  // index 0..LastDrawIndex.
  const DrawRecord& Archive(int index) const { return archive_[index]; }
  // row 1..209.
  const DrawRecord& WorkingCopy(int row) const { return working_[row]; }
  int RingNewest() const { return ring_newest_; }
  int RingWraps() const { return ring_wraps_; }
  // position 1..208.
  const DrawRecord& RingPosition(int position) const { return ring_[position]; }

  // The two writes of data entry. Correct replaces one of the newest 208
  // held draws in the archive, the ring and the working copy; Append adds
  // the next draw as index DrawCount, moves the ring on and rebuilds the
  // working copy. Callers check the rules first (see CanCorrect/CanAppend).
  bool CanCorrect(int index) const {
    return index >= draw_count_ - kRingSize && index < draw_count_ && index >= 0;
  }
  bool CanAppend() const { return draw_count_ < kMaxDrawCount; }
  void Correct(int index, const DrawRecord& record);
  void Append(const DrawRecord& record);
  // Moves on with every Correct, Append and RemoveNewest, so that figures computed from
  // the history can tell when they are out of date.
  int Revision() const { return revision_; }

  // The draws the history was made with (the built-in 1380); every draw
  // after them was appended.
  int BuiltInDrawCount() const { return built_in_count_; }
  // The undo of the newest Append: only an appended draw can go, the newest
  // first, and with it whatever corrections it had. The ring gets back the
  // draw that the append moved out of it.
  bool CanRemoveNewest() const { return draw_count_ > built_in_count_; }
  void RemoveNewest();

 private:
  DrawHistory() = default;

  std::vector<DrawRecord> archive_;
  std::array<DrawRecord, kRingSize + 1> ring_{};     // positions 1..208
  std::array<DrawRecord, kRingSize + 2> working_{};  // rows 1..209
  int ring_newest_ = 0;
  int ring_wraps_ = 0;
  int draw_count_ = 0;
  int revision_ = 0;
  int built_in_count_ = 0;
};

}  // namespace zentavo
