#include "dateselect/data_entry_window.h"

#include "dateselect/data_entry_close_question.h"
#include "dateselect/data_entry_message.h"
#include "dateselect/data_entry_paint.h"
#include "dateselect/data_entry_save.h"
#include "history/draw_dates.h"
#include "shell/app.h"
#include "shell/command_ids.h"

namespace zentavo {

namespace {

// Far right of the grid: no press to apply.
constexpr int kNoClickX = 1000;

}  // namespace

DataEntryWindow::DataEntryWindow(App& app) : FollowingWindow(app) {
  EntryNumbers = EntrySlotsOf(app_.history().WorkingCopy(app_.state().WorkingRow));
  // Valid from the start, so a save before the first paint judges the
  // entry it would store.
  EntryValid = EntryComplete(EntryNumbers);
}

void DataEntryWindow::Paint(Canvas& canvas) {
  PaintDataEntryFrame(canvas, app_.state().date_texts.DrawDateText);
  if (cursor_.shown) PaintEntryCursor(canvas, cursor_.number, true);
  // A repaint drops a press the internal command has not applied yet.
  ClickX = kNoClickX;
  PaintEntrySelection(canvas, {EntryNumbers, 0});
}

void DataEntryWindow::LeftButtonDown(Point client) {
  cursor_.typed = 0;  // digits typed before a press do not begin the next number
  ClickX = client.x;
  ClickY = client.y;
  if (EntryPressAccepted(client)) app_.SendInternalCommand(cmd::kToggleEntryNumber);
}

void DataEntryWindow::KeyDown(Key key) {
  if (key == Key::kSpace || key == Key::kReturn) {
    if (cursor_.shown) {
      LeftButtonDown(EntryCellPoint(cursor_.number));
    } else {
      EntryCursor shown = cursor_;
      shown.shown = true;
      MoveCursor(shown);
    }
    return;
  }
  const std::optional<EntryCursor> moved = EntryCursorAfterKey(cursor_, key);
  if (!moved) return;
  app_.desktop().FocusClientArea(window());
  MoveCursor(*moved);
}

void DataEntryWindow::MoveCursor(const EntryCursor& to) {
  Canvas canvas = app_.desktop().ClientCanvas(window());
  if (cursor_.shown && cursor_.number != to.number) PaintEntryCursor(canvas, cursor_.number, false);
  if (to.shown) PaintEntryCursor(canvas, to.number, true);
  cursor_ = to;
}

void DataEntryWindow::OwnCommand(int id) {
  if (id == cmd::kToggleEntryNumber) {
    ToggleEntryNumber();
  } else if (id == cmd::kSaveEntry) {
    SaveEntry();
  } else if (id == cmd::kSaveAndExitProgram || id == cmd::kDiscardAndExitProgram) {
    AnswerCloseQuestion(id);
  } else {
    FollowingWindow::OwnCommand(id);
  }
}

void DataEntryWindow::ToggleEntryNumber() {
  const EntryToggle toggle = ToggleEntrySlots(EntryNumbers, EntryNumberAt(ClickX, ClickY));
  EntryNumbers = toggle.slots;
  EntryValid = EntryComplete(EntryNumbers);
  Canvas canvas = app_.desktop().ClientCanvas(window());
  PaintEntrySelection(canvas, toggle);
}

void DataEntryWindow::SaveEntry() {
  if (!EntryValid) return;
  AppState& state = app_.state();
  const EntrySaveOutcome outcome =
      StoreEntry(RecordOfEntry(EntryNumbers), app_.history(), state, app_.store());
  if (!outcome.saved) {
    app_.desktop().RunModalDialog(window(), EntryMessageDialog(outcome.message));
    return;
  }
  ReturnToSelectDate();
}

bool DataEntryWindow::Unsaved() const {
  return EntryNumbers != EntrySlotsOf(app_.history().WorkingCopy(app_.state().WorkingRow));
}

bool DataEntryWindow::AllowClose() {
  if (!Unsaved()) return true;
  app_.desktop().RunModalDialog(
      window(), CloseQuestion(DrawDateWords(app_.state().SelectedDraw), EntryNumbers,
                              cmd::kSaveAndExitProgram, cmd::kDiscardAndExitProgram));
  return false;
}

void DataEntryWindow::AnswerCloseQuestion(int command) {
  // Only the question asks, and only while there is something to lose.
  if (!Unsaved()) return;
  if (command == cmd::kSaveAndExitProgram) {
    SaveEntry();
    // A save that failed leaves the window open with its message.
    if (!window()->closed()) return;
  }
  app_.desktop().CloseWindow(app_.main_window());
}

std::string DataEntryWindow::ShownText() const {
  return "Enter New Data for: " + DrawDateWords(app_.state().SelectedDraw) + " (draw " +
         std::to_string(app_.state().SelectedDraw) + ")\nNumbers: " +
         EntryNumbersWords(EntryNumbers) + "\n" + EntryStatusWords(EntryNumbers) + "\n";
}

}  // namespace zentavo
