/*
 * Decides whether the selected draw may be removed, words the question to the user and carries out
 * the removal. RemovalRefusal is the one rule for this: an empty result means yes, and
 * RemoveNewestEntry applies it again before it acts. The store is written before the history
 * changes, so a failed write leaves history and selection alone.
 */
#include "dateselect/data_entry_undo.h"

#include "dateselect/select_date_navigation.h"
#include "history/draw_dates.h"
#include "history/draw_store.h"
#include "history/periods.h"
#include "shell/message_dialog.h"

namespace zentavo {
namespace {

// The first number is preceded by " (" and the later ones by a space, so 3, 9 and 14 give the date
// followed by " (3 9 14)". The index must be that of a held draw.
std::string DrawInWords(const DrawHistory& history, int index) {
  std::string words = DrawDateWords(index);
  const char* separator = " (";
  for (uint8_t n : history.Archive(index).numbers) {
    words += separator + std::to_string(n);
    separator = " ";
  }
  return words + ")";
}

}  // namespace

std::string RemovalRefusal(const DrawHistory& history, const AppState& state) {
  if (state.WorkingRow == kNextDrawRow) {
    return "The next draw is not held yet, so there is nothing to remove. Only the newest draw "
           "can be removed (\"Last Entered Draw\").";
  }
  // Once this test is passed the selected draw is the newest one, so the check below speaks of the
  // selected draw.
  if (state.WorkingRow != kWorkingRows) {
    return "Only the newest draw can be removed (\"Last Entered Draw\"); an older draw can be "
           "changed instead.";
  }
  if (!history.CanRemoveNewest()) {
    return "The newest draw belongs to the built-in history and cannot be removed; only draws "
           "entered since can be.";
  }
  return "";
}

// Ask only when RemovalRefusal is empty: at row 209 SelectedDraw lies past the last held draw and
// has no numbers to show.
DialogTemplate RemovalQuestion(const DrawHistory& history, const AppState& state,
                               int removal_command) {
  // "Cancel" comes first so that it has the focus: Enter alone removes
  // nothing. It is button 1, which Esc and the close box press too.
  return MessageDialog("RemoveDraw", "Remove Draw",
                       "Remove the draw of " + DrawInWords(history, state.SelectedDraw) +
                           "? Changes made to it go with it.",
                       {{"Cancel", 1}, {"Remove", 2, removal_command}});
}

EntryRemovalOutcome RemoveNewestEntry(DrawHistory& history, AppState& state, DrawStore* store) {
  const std::string refusal = RemovalRefusal(history, state);
  if (!refusal.empty()) return {false, refusal};
  // The index and the numbers are read while the draw is still in the history.
  const int index = history.LastDrawIndex();
  std::string error;
  if (store != nullptr && !store->RecordRemoval(index, history.Archive(index), &error)) {
    if (store->FateUnknown()) {
      return {false, "The draw may or may not have been removed from " + store->Name() + ": " +
                         error + ". Whether it was is known only when the program starts again."};
    }
    return {false, "The draw could not be removed from " + store->Name() + ": " + error +
                       ". Nothing has been changed."};
  }
  history.RemoveNewest();
  state.WorkingRow = kWorkingRows;
  // Uses the count after the removal: from 1000 draws down to 999, row 208 becomes draw 998.
  state.SelectedDraw = DrawOfWorkingRow(kWorkingRows, history.DrawCount());
  return {true, {}};
}

}  // namespace zentavo
