/*
 * Checks that the program's globals, history, calendar selection and window stack agree with one
 * another, and returns the first disagreement as text, or an empty string when there is none.
 * WindowState is the hinge: it fixes the allowed period, the windows that must be open and the
 * menu items that must be gray. One Verdict passes through the checks in order, so the plain
 * values are judged before the parts that build on them. Nothing here changes the state it reads.
 */
#include "system/state_invariants.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "dateselect/select_date_variant.h"
#include "history/draw_dates.h"
#include "history/periods.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/window_states.h"
#include "system/window_table.h"

namespace zentavo {
namespace {

using namespace window_state;

// Collects the first broken invariant; later checks are skipped once one
// has failed, so the message names the root cause rather than its echoes.
class Verdict {
 public:
  // An empty message is the passing state, so a failure has to carry some text.
  bool ok() const { return message_.empty(); }
  template <typename... Parts>
  void Fail(const Parts&... parts) {
    // Keeps the first message. Checks that run on after a failure can call Fail again without
    // overwriting it.
    if (!ok()) return;
    std::ostringstream out;
    (out << ... << parts);
    message_ = out.str();
  }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

std::string NumbersOf(const DrawRecord& r) {
  std::ostringstream out;
  // The cast prints digits even if the element is a byte type, which a stream would print as a
  // character.
  for (size_t i = 0; i < r.numbers.size(); ++i) out << (i ? " " : "") << int(r.numbers[i]);
  return out.str();
}

void CheckSelections(const AppState& s, Verdict& v) {
  if (s.WindowState < kMainWindow || s.WindowState > kLast)
    v.Fail("WindowState ", s.WindowState, " outside 0..", kLast);
  if (s.TestedNumber < 1 || s.TestedNumber > 42)
    v.Fail("TestedNumber ", s.TestedNumber, " outside 1..42");
  // TimePeriod has no start value (0 here) until the first window that
  // reads it opens; each such window sets 1, and only its own period
  // commands move it: buttons 1..5 in the frequency and conjunction
  // analyzers, items 1..6 in the skipping habit table.
  int low = 0;
  int high = 6;
  switch (s.WindowState) {
    case kFrequencyAnalyzer:
    case kConjunctionAnalyzer:
      low = 1;
      high = 5;
      break;
    // These windows have no period commands, so the 1 set on opening must still stand.
    case kRegressionAnalyzer:
    case kOverdueChart:
    case kPatterns:
      low = 1;
      high = 1;
      break;
    case kSkippingHabitTable: low = 1; break;
    // Elsewhere the period may be unset or left by an earlier window, so 0..6 all pass.
    default: break;
  }
  if (s.TimePeriod < low || s.TimePeriod > high) {
    v.Fail("TimePeriod ", s.TimePeriod, " outside ", low, "..", high, " in WindowState ",
           s.WindowState);
  }
  // Sorted as a copy, since the state's own order must stay. Sorting brings equal numbers together
  // and puts the extremes at the ends: 9 41 5 9 20 14 becomes 5 9 9 14 20 41, and the pair of
  // nines fails.
  std::vector<int> pick(s.RandomPick.begin(), s.RandomPick.end());
  std::sort(pick.begin(), pick.end());
  bool distinct = std::adjacent_find(pick.begin(), pick.end()) == pick.end();
  if (!distinct || pick.front() < 1 || pick.back() > 42) {
    DrawRecord r;
    r.numbers = s.RandomPick;
    v.Fail("RandomPick ", NumbersOf(r), " is not six distinct numbers 1..42");
  }
}

void CheckHistory(const DrawHistory& h, Verdict& v) {
  const int n = h.DrawCount();
  // The newest position runs 1..208, not 0..207. With 1000 draws there are 4 wraps and position
  // 168 (832 + 168); with 1040 there are still 4 wraps and position 208.
  if (n != h.RingWraps() * kRingSize + h.RingNewest()) {
    v.Fail("DrawCount ", n, " != RingWraps ", h.RingWraps(), " x 208 + RingNewest ",
           h.RingNewest());
    // The index arithmetic below rests on the count, so a bad one ends the check here.
    return;
  }
  // At least 208 draws keeps every archive index below from going negative: the oldest working row
  // and the oldest ring position both reach draw n - 208.
  if (n < kRingSize || n > kMaxDrawCount || h.RingNewest() < 1 || h.RingNewest() > kRingSize) {
    v.Fail("DrawCount ", n, " or RingNewest ", h.RingNewest(), " out of range");
    return;
  }
  for (int row = 1; row <= kWorkingRows && v.ok(); ++row) {
    // Row 1 is draw n - 208 and row 208 is the newest, n - 1. Row 209 would be draw n, which is
    // not held yet, so it is checked for zeros instead.
    const int index = n - kNextDrawRow + row;
    if (h.WorkingCopy(row) != h.Archive(index)) {
      v.Fail("working row ", row, " (", NumbersOf(h.WorkingCopy(row)),
             ") differs from archive draw ", index, " (", NumbersOf(h.Archive(index)), ")");
    }
  }
  if (h.WorkingCopy(kNextDrawRow) != DrawRecord{}) {
    v.Fail("working row 209 holds ", NumbersOf(h.WorkingCopy(kNextDrawRow)), " instead of zeros");
  }
  // Ring position RingNewest holds the newest draw, the position before it
  // the one before, wrapping from 1 to 208.
  for (int position = 1; position <= kRingSize && v.ok(); ++position) {
    // The remainder of a negative number is negative in C++, hence the added 208. With the newest
    // at 3, position 207 gives -204, then 4: it was filled four draws before the newest, after 2,
    // 1 and 208.
    const int age = ((h.RingNewest() - position) % kRingSize + kRingSize) % kRingSize;
    const int index = n - 1 - age;
    if (h.RingPosition(position) != h.Archive(index)) {
      v.Fail("ring position ", position, " differs from archive draw ", index);
    }
  }
}

void CheckSelectedDraw(const AppState& s, const DrawHistory& h, Verdict& v) {
  // Windows without a calendar behind them make no promise about SelectedDraw.
  const SelectDateVariant* variant = SelectDateVariantFor(s.WindowState);
  if (!variant) return;
  if (variant->code == kSelectDateForEntry) {
    if (s.WorkingRow < 1 || s.WorkingRow > kNextDrawRow) {
      // Data entry may select row 209, so SelectedDraw can equal DrawCount there, one past the
      // last draw held. The other calendars stop at DrawCount - 1.
      v.Fail("WorkingRow ", s.WorkingRow, " outside 1..209");
    } else if (s.SelectedDraw != h.DrawCount() - kNextDrawRow + s.WorkingRow) {
      v.Fail("SelectedDraw ", s.SelectedDraw, " != DrawCount ", h.DrawCount(),
             " - 209 + WorkingRow ", s.WorkingRow);
    }
  } else {
    if (s.SelectableDrawCount != h.DrawCount()) {
      v.Fail("SelectableDrawCount ", s.SelectableDrawCount, " != DrawCount ", h.DrawCount());
    } else if (s.SelectedDraw < 0 || s.SelectedDraw >= s.SelectableDrawCount) {
      v.Fail("SelectedDraw ", s.SelectedDraw, " outside 0..", s.SelectableDrawCount - 1);
    }
  }
  // The texts are worked out only from a SelectedDraw that passed the range checks above.
  if (!v.ok()) return;
  // Every redraw of the calendar refreshes the date texts that the
  // following windows read.
  DrawDateTexts expected;
  UpdateDrawDateTexts(s.SelectedDraw, expected);
  if (s.date_texts.DrawDateText != expected.DrawDateText ||
      s.date_texts.DayText != expected.DayText ||
      s.date_texts.DrawDateCountText != expected.DrawDateCountText) {
    v.Fail("date texts '", s.date_texts.DrawDateText, "' are not those of SelectedDraw ",
           s.SelectedDraw, " ('", expected.DrawDateText, "')");
  }
}

// Goes down through nested popups and collects only the items that carry a command. The pointers
// lead into items, which must outlive out.
void ForEachCommandItem(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
  for (const MenuItem& item : items) {
    if (item.IsPopup()) {
      ForEachCommandItem(item.items, out);
    } else {
      out.push_back(&item);
    }
  }
}

std::vector<const MenuItem*> CommandItems(const Window& w) {
  std::vector<const MenuItem*> out;
  for (const MenuItem& popup : w.menu().popups) {
    if (popup.IsPopup()) {
      ForEachCommandItem(popup.items, out);
    } else {
      // An entry of the menu bar that opens no popup is a command itself.
      out.push_back(&popup);
    }
  }
  return out;
}

bool IsMainHelpItem(int command) {
  return command == cmd::kAbout || (command >= cmd::kHelpFirst && command <= cmd::kHelpLast);
}

// The windows of the system, bottom to top, that WindowState calls for:
// the main window, then the codes of the analysis windows over it.
std::vector<int> ExpectedCodes(int state) {
  if (state == kMainWindow) return {kMainWindow};
  // A first-level window stands directly on the main window. A second-level one has its calendar
  // between them, found through the variant that the two share.
  if (!IsSecondLevel(state)) return {kMainWindow, state};
  const SelectDateVariant* variant = SelectDateVariantFor(state);
  return {kMainWindow, variant ? variant->code : kMainWindow, state};
}

// Needs system and codes to be of equal length and in the same order, which CheckWindows has
// established before the call.
void CheckMenus(const App& app, const std::vector<Window*>& system, const std::vector<int>& codes,
                Verdict& v) {
  const Desktop& d = app.desktop();
  const int state = app.state().WindowState;
  for (size_t i = 0; i < system.size() && v.ok(); ++i) {
    const Window* w = system[i];
    std::vector<int> gray_while_following;
    // A variant is found from its following window's code too, so the code is compared: only the
    // calendar itself has items grayed, and only while its following window is open.
    if (const SelectDateVariant* variant = SelectDateVariantFor(codes[i]);
        variant && variant->code == codes[i] && state == variant->following_code) {
      gray_while_following = variant->items_gray_while_following;
    }
    for (const MenuItem* item : CommandItems(*w)) {
      bool should_be_gray = false;
      if (i == 0) {
        should_be_gray = IsMainHelpItem(item->command) && state != kMainWindow;
      } else {
        // An item outside the list must be enabled, so one left gray after the following window
        // closed is caught too.
        should_be_gray = std::find(gray_while_following.begin(), gray_while_following.end(),
                                   item->command) != gray_while_following.end();
      }
      // Enabled and should-be-gray are opposites, so equal values mean a mismatch.
      if (d.MenuItemEnabled(w, item->command) == should_be_gray) {
        v.Fail("item ", item->command, " of '", w->title(), "' is ",
               should_be_gray ? "enabled" : "gray", " in WindowState ", state);
        return;
      }
    }
  }
}

void CheckWindows(const App& app, Verdict& v) {
  const Desktop& d = app.desktop();
  const std::vector<Window*> windows = d.Windows();
  // After a quit the only demand is an empty stack; WindowState no longer calls for any windows.
  if (d.quit_requested()) {
    if (!windows.empty())
      v.Fail(windows.size(), " windows still open after the main window closed");
    return;
  }
  const int state = app.state().WindowState;
  if (state < kMainWindow || state > kLast) return;  // reported with the globals
  std::vector<Window*> system;
  std::vector<Window*> dialogs;
  // Splitting keeps the bottom-to-top order within both lists, so system can be matched with the
  // expected codes by position.
  for (Window* w : windows) (w->style() == FrameStyle::kDialog ? dialogs : system).push_back(w);

  const std::vector<int> codes = ExpectedCodes(state);
  if (system.size() != codes.size()) {
    v.Fail(system.size(), " system windows open in WindowState ", state, ", expected ",
           codes.size());
    // The loop below indexes codes by the position in system, so the lengths must agree first.
    return;
  }
  for (size_t i = 0; i < system.size(); ++i) {
    const Window* w = system[i];
    if (w->closed()) return v.Fail("closed window '", w->title(), "' still in the stack");
    if (i == 0) {
      if (w != app.main_window() || w->owner() != nullptr) {
        return v.Fail("the bottom window '", w->title(), "' is not the main window");
      }
      continue;
    }
    const std::string& title = AnalysisWindowFor(codes[i]).title;
    if (w->title() != title) {
      return v.Fail("window ", i, " is '", w->title(), "', WindowState ", state, " calls for '",
                    title, "'");
    }
    // Each window must be owned by the one directly beneath it, which makes the stack a single
    // chain down to the main window.
    if (w->owner() != system[i - 1]) {
      return v.Fail("window '", w->title(), "' is not owned by '", system[i - 1]->title(), "'");
    }
  }
  // At most one dialog, on top of everything, owned by the window on top of
  // the system, which is the one whose menu or button opened it.
  if (dialogs.size() > 1) return v.Fail(dialogs.size(), " dialogs open at once");
  if (!dialogs.empty()) {
    const Window* dialog = dialogs.front();
    if (windows.back() != dialog) return v.Fail("dialog '", dialog->title(), "' is not on top");
    if (d.ModalDialog() != dialog) return v.Fail("dialog '", dialog->title(), "' is not modal");
    if (dialog->owner() != system.back()) {
      return v.Fail("dialog '", dialog->title(), "' is not owned by the top window '",
                    system.back()->title(), "'");
    }
    if (d.FocusWindow() != dialog)
      return v.Fail("the focus left the open dialog '", dialog->title(), "'");
  } else if (d.ModalDialog() != nullptr) {
    return v.Fail("a modal window that is no dialog");
  }
  // No focus at all is allowed; a focus on a window missing from the stack is not.
  const Window* focus = d.FocusWindow();
  if (focus && std::find(windows.begin(), windows.end(), focus) == windows.end()) {
    return v.Fail("the focus is on a window that is not open");
  }
  // A minimized desktop must report no top window. Otherwise it is the last of the stack, dialog
  // included; the stack is not empty here, as the main window was found above.
  if (d.minimized() ? d.TopWindow() != nullptr : d.TopWindow() != windows.back()) {
    return v.Fail("TopWindow is not the last visible window of the stack");
  }
  CheckMenus(app, system, codes, v);
}

}  // namespace

// Needs only the history, so it can be checked without a running App.
std::string CheckHistoryInvariants(const DrawHistory& history) {
  Verdict v;
  CheckHistory(history, v);
  return v.message();
}

std::string CheckStateInvariants(const App& app) {
  Verdict v;
  // Goes first because CheckWindows returns without a message on a WindowState out of range,
  // relying on this check to have reported it.
  CheckSelections(app.state(), v);
  CheckHistory(app.history(), v);
  CheckSelectedDraw(app.state(), app.history(), v);
  CheckWindows(app, v);
  return v.message();
}

}  // namespace zentavo
