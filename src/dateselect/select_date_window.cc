/*
 * Lets the user pick a draw on a calendar and opens the window that works with it. The selection
 * lives in the shared AppState; for data entry it is the pair WorkingRow and SelectedDraw, which
 * must name the same draw. Clicks and navigation change the selection and then send
 * kRedrawCalendar, which comes back through OwnCommand to do the drawing. While a following window
 * is open the selection is left alone, because that window reads it too.
 */
#include "dateselect/select_date_window.h"

#include <cassert>

#include "dateselect/calendar_click.h"
#include "dateselect/calendar_figures.h"
#include "dateselect/data_entry_message.h"
#include "dateselect/data_entry_undo.h"
#include "dateselect/select_date_navigation.h"
#include "dateselect/select_date_paint.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/figures_text.h"
#include "shell/window_states.h"

namespace zentavo {

namespace {

// The lookup also accepts the codes of the following windows, so finding an entry is not enough:
// 13 would yield variant 7, whose code differs.
const SelectDateVariant& CheckedVariant(int code) {
  const SelectDateVariant* v = SelectDateVariantFor(code);
  assert(v != nullptr && v->code == code && "a select-date window is variant 5, 7 or 8");
  return *v;
}

}  // namespace

SelectDateWindow::SelectDateWindow(App& app, int variant)
    : AnalysisWindow(app), variant_(CheckedVariant(variant)) {
  AppState& s = app_.state();
  const int draw_count = app_.history().DrawCount();
  if (variant_.code == window_state::kSelectDateForEntry) {
    // Entry starts on the newest held draw, not on the next one: with 500 draws, row 208 is draw
    // 500 - 209 + 208 = 499.
    s.WorkingRow = kWorkingRows;
    s.SelectedDraw = DrawOfWorkingRow(s.WorkingRow, draw_count);
  } else {
    // The count is taken now: it follows draws appended in earlier visits
    // to data entry, and cannot change while this window is open.
    s.SelectableDrawCount = draw_count;
    s.SelectedDraw = variant_.code == window_state::kSelectDateForChart ? draw_count - 1 : 0;
  }
}

void SelectDateWindow::Paint(Canvas& canvas) {
  PaintSelectDateFrame(canvas, variant_.prompt, variant_.prompt_x);
  DrawCalendar(canvas);
}

void SelectDateWindow::OwnCommand(int id) {
  if (id == cmd::kRedrawCalendar) {
    RedrawCalendar();
  } else if (id == cmd::kOpenFollowing) {
    OpenFollowingWindow();
  } else if (id == cmd::kRemoveNewestEntry) {
    RemoveNewestEntry();
  } else if (cmd::IsDrawNavigation(id)) {
    Navigate(id);
  }
}

// Draws outside a paint, on the client area, and only the part that depends on the selection; the
// fixed frame is already there.
void SelectDateWindow::RedrawCalendar() {
  Canvas canvas = app_.desktop().ClientCanvas(window());
  DrawCalendar(canvas);
}

void SelectDateWindow::DrawCalendar(Canvas& canvas) {
  AppState& s = app_.state();
  const DrawHistory& history = app_.history();
  // Data entry may select the next draw, which only the working copy holds.
  const DrawRecord& record = variant_.code == window_state::kSelectDateForEntry
                                 ? history.WorkingCopy(s.WorkingRow)
                                 : history.Archive(s.SelectedDraw);
  const CalendarFigures figures = ComputeCalendarFigures(s.SelectedDraw, record);
  // More than a by-product of painting: the data entry window takes its heading's date from these
  // shared texts, so they have to follow each change of the selection.
  s.date_texts = figures.texts;
  PaintCalendar(canvas, figures);
}

std::string SelectDateWindow::ShownText() const {
  const AppState& s = app_.state();
  const DrawHistory& h = app_.history();
  const bool entry = variant_.code == window_state::kSelectDateForEntry;
  // The same choice as in DrawCalendar, so that the words and the picture show the same record.
  const DrawRecord& record = entry ? h.WorkingCopy(s.WorkingRow) : h.Archive(s.SelectedDraw);
  return SelectedDrawLine(s.SelectedDraw) + "Numbers: " + NumbersText(record) + "\n";
}

// No flag of its own is kept: WindowState tells, and ReturnToSelectDate ends this condition by
// putting the variant's code back.
bool SelectDateWindow::FollowingWindowOpen() const {
  return window_state::IsSecondLevel(app_.state().WindowState);
}

void SelectDateWindow::Navigate(int command) {
  // The data entry window saves to the draw WorkingRow names at that moment, so moving the row
  // beneath it would direct its numbers to another draw.
  if (FollowingWindowOpen()) return;
  AppState& s = app_.state();
  if (variant_.code == window_state::kSelectDateForEntry) {
    // The row moves and the draw is derived from it, which keeps the pair in step. With 500 draws
    // the rows 1..209 reach draws 292..500.
    s.WorkingRow = NavigateWorkingRow(command, s.WorkingRow);
    s.SelectedDraw = DrawOfWorkingRow(s.WorkingRow, app_.history().DrawCount());
  } else {
    s.SelectedDraw = NavigateSelection(command, s.SelectedDraw, s.SelectableDrawCount);
  }
  // Redrawn even when the selection stayed at an end of its range.
  app_.SendInternalCommand(cmd::kRedrawCalendar);
}

void SelectDateWindow::LeftButtonDown(Point client) {
  if (FollowingWindowOpen()) return;
  const AppState& s = app_.state();
  const int draw_count = app_.history().DrawCount();
  const bool entry = variant_.code == window_state::kSelectDateForEntry;
  // For entry the clickable draws match those navigation can reach, including the next draw, whose
  // index equals the draw count.
  const int first = entry ? DrawOfWorkingRow(1, draw_count) : 0;
  const int last = entry ? DrawOfWorkingRow(kNextDrawRow, draw_count) : s.SelectableDrawCount - 1;
  const std::optional<int> draw = DrawOnCalendarDay(client, s.SelectedDraw, first, last);
  if (draw) Select(*draw);
}

void SelectDateWindow::Select(int draw) {
  AppState& s = app_.state();
  s.SelectedDraw = draw;
  if (variant_.code == window_state::kSelectDateForEntry) {
    // The reverse of the step in Navigate: with 500 draws, draw 499 gives row 499 - 500 + 209 =
    // 208.
    s.WorkingRow = WorkingRowOfDraw(draw, app_.history().DrawCount());
  }
  app_.SendInternalCommand(cmd::kRedrawCalendar);
}

void SelectDateWindow::KeyDown(Key key) {
  // In the other variants, or under a following window, Delete falls through to the navigation
  // keys, where it has no button and does nothing.
  if (key == Key::kDelete && variant_.code == window_state::kSelectDateForEntry &&
      !FollowingWindowOpen()) {
    // Nothing is removed here. The question's button sends kRemoveNewestEntry, and
    // RemoveNewestEntry acts on that command.
    const std::string refusal = RemovalRefusal(app_.history(), app_.state());
    app_.desktop().RunModalDialog(
        window(), refusal.empty()
                      ? RemovalQuestion(app_.history(), app_.state(), cmd::kRemoveNewestEntry)
                      : RemovalMessageDialog(refusal));
    return;
  }
  const int button = NavigationButtonOfKey(key);
  // A key presses the button itself, so keyboard and mouse share one path.
  if (button != 0) app_.desktop().PressButton(window(), button);
}

void SelectDateWindow::RemoveNewestEntry() {
  // The conditions are tested again because the command arrives separately from the key press that
  // raised the question.
  if (variant_.code != window_state::kSelectDateForEntry || FollowingWindowOpen() ||
      !RemovalRefusal(app_.history(), app_.state()).empty()) {
    return;
  }
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function.
  const EntryRemovalOutcome outcome =
      zentavo::RemoveNewestEntry(app_.history(), app_.state(), app_.store());
  if (!outcome.removed) {
    app_.desktop().RunModalDialog(window(), RemovalMessageDialog(outcome.message));
    return;
  }
  // The selection has moved to the draw that is now the newest, so the calendar is out of date.
  app_.SendInternalCommand(cmd::kRedrawCalendar);
}

void SelectDateWindow::OpenFollowingWindow() {
  if (FollowingWindowOpen()) return;
  // ReturnToSelectDate enables this same list again, so an item grayed here but absent from the
  // list would stay gray.
  for (int item : variant_.items_gray_while_following) {
    app_.desktop().SetMenuItemEnabled(window(), item, false);
  }
  // This window is passed along as the one beneath; ReturnToSelectDate later reaches it as the
  // owner.
  app_.OpenAnalysisWindow(variant_.following_code, window());
}

}  // namespace zentavo
