#pragma once

#include <string>

#include "history/draw_history.h"
#include "platform/dialog_template.h"
#include "shell/app_state.h"

namespace zentavo {

class DrawStore;

// Why the draw selected in the data entry calendar cannot be removed: only
// the newest held draw can, and only one that was entered, not one of the
// built-in history. Empty when it can.
std::string RemovalRefusal(const DrawHistory& history, const AppState& state);

// The dialog that asks before the selected draw goes; its "Remove" button
// sends removal_command to the calendar.
DialogTemplate RemovalQuestion(const DrawHistory& history, const AppState& state,
                               int removal_command);

struct EntryRemovalOutcome {
  bool removed = false;
  std::string message;  // for the user when not removed
};

// Removes the newest held draw when RemovalRefusal allows it: the durable
// record in store (null: memory only) first, the history only once that
// holds. The selection moves to the draw that is then the newest. A draw's
// corrections go with it; a draw entered after it can be removed next.
EntryRemovalOutcome RemoveNewestEntry(DrawHistory& history, AppState& state, DrawStore* store);

}  // namespace zentavo
