#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/draw_record.h"

namespace zentavo::cli {

enum class ImportOutcome {
  kAdded,
  kNothingAdded,  // error says why
  kNotSynced,     // added, but the journal's new name may not survive a power loss
};

// Adds draws, the first at index first_index, to the journal at path in one
// step that a kill at any moment leaves either wholly done or not begun: a
// copy of the journal with the draws appended replaces it by a rename. The
// caller holds the lock of the running copy and has replayed the journal
// into history; the copy is checked to replay to history with the draws on
// top before it is put in place.
ImportOutcome AppendDrawsToJournal(const std::string& path, const DrawHistory& history,
                                   const std::vector<DrawRecord>& draws, std::string* error);

}  // namespace zentavo::cli
