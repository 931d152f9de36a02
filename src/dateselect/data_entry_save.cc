/*
 * Turns a finished entry into either a correction of a held draw or an append of the next one, as
 * the working row decides. Both paths ask the history first whether it can take the change, then
 * write to the store, and touch the history last. Each early return therefore leaves history and
 * selection as they were.
 */
#include "dateselect/data_entry_save.h"

#include "history/draw_store.h"
#include "history/journal.h"
#include "history/periods.h"
#include "history/require.h"

namespace zentavo {

namespace {

// Only a store that knows the outcome of its write allows the promise that nothing has been
// changed.
std::string StoreFailure(const DrawStore& store, const std::string& error) {
  if (store.FateUnknown()) {
    return "The draw may or may not have been saved in " + store.Name() + ": " + error +
           ". Whether it was is known only when the program starts again.";
  }
  return "The draw could not be saved in " + store.Name() + ": " + error +
         ". Nothing has been changed.";
}

EntrySaveOutcome Correct(const DrawRecord& record, DrawHistory& history, const AppState& state,
                         DrawStore* store) {
  const int index = state.SelectedDraw;
  // With 500 draws, row 208 must go with draw 499 and row 1 with draw 292.
  Require(index == history.DrawCount() - 209 + state.WorkingRow,
          "SelectedDraw and WorkingRow must name the same draw");
  if (!history.CanCorrect(index))
    return {false, "Only one of the newest 208 draws can be changed."};
  std::string error;
  if (store != nullptr && !store->RecordCorrection(index, record, &error)) {
    return {false, StoreFailure(*store, error)};
  }
  history.Correct(index, record);
  return {true, {}};
}

EntrySaveOutcome Append(const DrawRecord& record, DrawHistory& history, AppState& state,
                        DrawStore* store) {
  // Taken before the append, while the count is still the index the new draw will get.
  const int index = history.DrawCount();
  if (!history.CanAppend()) {
    return {false, "The history already holds " + std::to_string(kMaxDrawCount) +
                       " draws, as many as it can hold. No further draw can be added."};
  }
  std::string error;
  if (store != nullptr && !store->RecordAppend(index, record, &error)) {
    return {false, StoreFailure(*store, error)};
  }
  history.Append(record);
  // The count has grown by one, so the new draw is now row 208: from 500 draws to 501, 501 - 209 +
  // 208 = 500, which is index.
  state.WorkingRow = kWorkingRows;
  state.SelectedDraw = index;
  return {true, {}};
}

}  // namespace

EntrySaveOutcome StoreEntry(const DrawRecord& record, DrawHistory& history, AppState& state,
                            DrawStore* store) {
  // The journal's replay would drop anything else, so it is never stored.
  if (!IsStorableDraw(record)) return {false, "Only six different numbers 1..42 can be saved."};
  if (state.WorkingRow == kNextDrawRow) return Append(record, history, state, store);
  return Correct(record, history, state, store);
}

}  // namespace zentavo
