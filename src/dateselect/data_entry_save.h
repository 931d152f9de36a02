#pragma once

#include <string>

#include "history/draw_history.h"
#include "history/draw_record.h"
#include "shell/app_state.h"

namespace zentavo {

class DrawStore;

struct EntrySaveOutcome {
  bool saved = false;
  std::string message;  // for the user when not saved
};

// Stores record as the draw of state.WorkingRow: a correction of the held
// draw SelectedDraw for rows 1..208, an append of the next draw for row
// 209. The durable record in store (null: memory only) comes first; only
// once it holds does the history change, so a failed save changes nothing.
// After an append the selection follows the stored draw (WorkingRow 208,
// SelectedDraw the former DrawCount).
EntrySaveOutcome StoreEntry(const DrawRecord& record, DrawHistory& history, AppState& state,
                            DrawStore* store);

}  // namespace zentavo
