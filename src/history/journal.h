#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "history/draw_record.h"

// The text form of the journal of entered draws, and its replay over a
// history. One record a line after the header:
//   zentavo-journal 1
//   append 1380 3 9 17 22 30 41 9a7eed94
//   correct 1377 1 2 3 4 5 6 181aec57
//   remove 1380 3 9 17 22 30 41 27ba3f04
// The last field is the CRC-32 of everything before the space in front of
// it, in 8 lowercase hex digits. A removal names the draw it takes away as
// it is held then, so that it never takes away another. Nothing here
// touches a file.
namespace zentavo {

inline constexpr std::string_view kJournalHeaderLine = "zentavo-journal 1\n";

enum class JournalRecordKind { kAppend, kCorrect, kRemove };

// CRC-32 with the IEEE polynomial, as zlib's crc32 computes it.
uint32_t Crc32(std::string_view bytes);

// Six distinct ascending numbers 1..42: the only records that data entry may
// store, and the only ones a replay accepts.
bool IsStorableDraw(const DrawRecord& record);

// One record line, newline included, ready to be written in one piece.
std::string FormatJournalRecord(JournalRecordKind kind, int index, const DrawRecord& record);

struct JournalLineOutcome {
  int line = 0;  // 1 for the header line
  bool applied = false;
  std::string reason;  // why it was skipped, naming the line; empty when applied
};

struct ReplayResult {
  // False when the text is not empty and does not begin with the header
  // line; nothing is replayed then. An empty text is an empty journal.
  bool header_valid = true;
  // One entry per line after the header (or the bad header alone).
  std::vector<JournalLineOutcome> lines;

  int AppliedCount() const;
  int SkippedCount() const;
};

struct ReplayCounts {
  bool header_valid = true;  // as in ReplayResult
  int applied = 0;
  int skipped = 0;
};

// ReplayJournal, handing each line's outcome to each_line as it goes and
// keeping none: a text of millions of damaged lines costs no more memory
// than the text itself.
ReplayCounts ReplayJournalLines(std::string_view text, DrawHistory& history,
                                const std::function<void(const JournalLineOutcome&)>& each_line);

// Applies every sound record of text to history in order. A record that
// fails its CRC, its syntax or the history's rules at that point (an append
// at exactly DrawCount, a correction of one of the newest 208 held draws, a
// removal of the newest held draw, appended and holding those numbers)
// is skipped and the rest still replays; so is a last line without its
// newline, which a write cut short leaves.
ReplayResult ReplayJournal(std::string_view text, DrawHistory& history);

}  // namespace zentavo
