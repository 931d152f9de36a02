// The keyboard does what the mouse does: a session of keys and a session of
// the equivalent clicks and button presses, run side by side, show the same
// screen after every step and leave the same state; keys a window has no
// use for change nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dateselect/calendar_click.h"
#include "dateselect/data_entry_cursor.h"
#include "dateselect/data_entry_window.h"
#include "history/civil_calendar.h"
#include "platform/color.h"
#include "system/system_fixture.h"

namespace zentavo {
namespace {

using testing::SystemFixture;

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// What a user could tell apart between two sessions.
struct Seen {
  PixelBuffer screen;
  int window_state, tested_number, time_period, selected_draw, working_row, draw_count;
  Window* focus_window;
  int focus_button;

  static Seen Of(SystemFixture& f) {
    const AppState& s = f.state();
    return {f.desktop.screen().pixels(),
            s.WindowState,
            s.TestedNumber,
            s.TimePeriod,
            s.SelectedDraw,
            s.WorkingRow,
            f.history.DrawCount(),
            f.desktop.FocusWindow(),
            f.desktop.FocusButton()};
  }
  // Equal but for the focus window, which differs between two sessions.
  bool SameAs(const Seen& o) const {
    return screen == o.screen && window_state == o.window_state &&
           tested_number == o.tested_number && time_period == o.time_period &&
           selected_draw == o.selected_draw && working_row == o.working_row &&
           draw_count == o.draw_count && focus_button == o.focus_button;
  }
};

struct Step {
  std::string key;    // an action word of keys
  std::string mouse;  // the equivalent mouse actions
  int tested_number;  // what the step leaves; 0 where it does not matter
  int selected_draw;  // -1 where it does not matter
};

void RunSideBySide(const std::string& opening, const std::vector<Step>& steps) {
  SystemFixture keys;
  SystemFixture mouse;
  keys.Do(opening);
  mouse.Do(opening);
  for (const Step& s : steps) {
    keys.Do(s.key);
    mouse.Do(s.mouse);
    EXPECT_TRUE(Seen::Of(keys).SameAs(Seen::Of(mouse))) << s.key << " against " << s.mouse;
    if (s.tested_number != 0) {
      EXPECT_EQ(keys.state().TestedNumber, s.tested_number) << s.key;
    }
    if (s.selected_draw >= 0) {
      EXPECT_EQ(keys.state().SelectedDraw, s.selected_draw) << s.key;
    }
  }
}

// --- Conjunction and patterns: the tested number --------------------------

std::string ConjunctionLabel(int n) { return "clientclick:" + At(13 * n + 50, 370); }
std::string PatternsRow(int n) { return "clientclick:" + At(320, 8 * n + 19); }

TEST(KeyboardChoosesTheNumber, ConjunctionKeysAreClicksOnTheNumbersLabel) {
  // From the start number 1; Down first, so the wrap comes first.
  RunSideBySide("button:1002 button:718", {{"key:Down", ConjunctionLabel(42), 42, -1},
                                           {"key:Up", ConjunctionLabel(1), 1, -1},
                                           {"key:Plus", ConjunctionLabel(2), 2, -1},
                                           {"key:Right", ConjunctionLabel(3), 3, -1},
                                           {"key:Minus", ConjunctionLabel(2), 2, -1},
                                           {"key:Left", ConjunctionLabel(1), 1, -1},
                                           {"key:Left", ConjunctionLabel(42), 42, -1},
                                           {"key:Plus", ConjunctionLabel(1), 1, -1},
                                           {"button:720", "button:720", 1, -1}});
}

TEST(KeyboardChoosesTheNumber, KeysPressedBeforeThePaintAllCount) {
  SystemFixture f;
  f.Press(1002);
  for (int i = 0; i < 5; ++i) {
    f.desktop.KeyDown(Key::kUp);
    f.desktop.KeyUp(Key::kUp);
  }
  f.desktop.Update();
  EXPECT_EQ(f.state().TestedNumber, 6);
}

TEST(KeyboardChoosesTheNumber, PatternsKeysArePressesOnTheRow) {
  RunSideBySide("button:1005", {{"key:Up", PatternsRow(42), 42, -1},
                                {"key:Down", PatternsRow(1), 1, -1},
                                {"key:Plus", PatternsRow(2), 2, -1},
                                {"key:Down", PatternsRow(3), 3, -1},
                                {"key:Minus", PatternsRow(2), 2, -1},
                                {"key:Up", PatternsRow(1), 1, -1}});
}

TEST(KeyboardChoosesTheNumber, TheChosenNumberIsTestedByTheOtherWindows) {
  SystemFixture f;
  f.Do("button:1005 key:Down key:Down key:Plus button:1013 button:1002 key:Up key:Up");
  EXPECT_EQ(f.state().TestedNumber, 6);
  f.Do("button:1013 button:1001");
  EXPECT_EQ(f.state().TestedNumber, 6);
}

// --- Select-date windows: the navigation buttons ------------------------

TEST(KeyboardWalksTheCalendar, ChartAndTrendVariantsKeysPressTheButtons) {
  const std::vector<Step> walk = {
      {"key:PageUp", "button:1023", 0, 1371},   {"key:PageUp", "button:1023", 0, 1363},
      {"key:Left", "button:1021", 0, 1362},     {"key:Home", "button:1025", 0, 0},
      {"key:Left", "button:1021", 0, 0},        {"key:PageDown", "button:1024", 0, 8},
      {"key:Right", "button:1022", 0, 9},       {"key:End", "button:1026", 0, 1379},
      {"key:Right", "button:1022", 0, 1379},    {"key:PageUp", "button:1023", 0, 1371},
      {"key:PageDown", "button:1024", 0, 1379},
  };
  RunSideBySide("button:1004", walk);
  std::vector<Step> from_first = walk;
  for (Step& s : from_first) s.selected_draw = -1;  // the same walk, from draw 0
  RunSideBySide("button:1007", from_first);
}

TEST(KeyboardWalksTheCalendar, DataEntryVariantHasNoFirstDrawButtonSoHomeDoesNothing) {
  RunSideBySide("button:1006", {{"key:Right", "button:1022", 0, 1380},
                                {"key:Right", "button:1022", 0, 1380},
                                {"key:PageUp", "button:1023", 0, 1372},
                                {"key:Home", "", 0, 1372},
                                {"key:Left", "button:1021", 0, 1371},
                                {"key:End", "button:1026", 0, 1379},
                                {"key:PageDown", "button:1024", 0, 1380}});
}

TEST(KeyboardWalksTheCalendar, KeysDoNothingWhileTheFollowingWindowIsOpen) {
  SystemFixture f;
  f.Do("button:1004 key:Left button:1020");
  const Seen before = Seen::Of(f);
  f.Do("key:Left key:Right key:PageUp key:PageDown key:Home key:End");
  EXPECT_TRUE(Seen::Of(f).SameAs(before));
  f.Do("button:1017");
  EXPECT_EQ(f.state().SelectedDraw, 1378);
}

// --- Select-date windows: a click on a day --------------------------------

// A point of the select-date window's right panel that no control covers.
constexpr Point kBesideTheButtons{400, 230};

// A client point inside the cell of week row r (1..6), column j (1..7).
Point CellPoint(int r, int j) { return {40 * j - 1, 36 * r + 68}; }

// The days (since 1970-01-01) of draws 0..count-1 by the real calendar and
// the schedule: Saturdays from May 7, 1983, and from July 18, 1984
// Wednesdays too.
std::map<long, int> DrawsByDay(int count) {
  using testing::DaysFromCivil;
  using testing::WeekdayOfDays;
  std::map<long, int> draws;
  for (long day = DaysFromCivil(1983, 5, 7); static_cast<int>(draws.size()) < count; ++day) {
    const int w = WeekdayOfDays(day);
    if (w == 6 || (w == 3 && day >= DaysFromCivil(1984, 7, 18))) {
      draws.emplace(day, static_cast<int>(draws.size()));
    }
  }
  return draws;
}

// Every cell of the month the opening shows: a day that holds a draw of
// first..last selects it, with the screen the buttons give for that draw;
// any other cell changes nothing.
void ExpectEveryCellOfTheMonth(const std::string& opening, int first, int last) {
  using testing::CivilFromDays;
  using testing::DaysFromCivil;
  using testing::WeekdayOfDays;
  const std::map<long, int> draws = DrawsByDay(1381);
  ASSERT_EQ(draws.rbegin()->first, DaysFromCivil(1997, 3, 1));
  SystemFixture probe;
  probe.Do(opening);
  const int shown_draw = probe.state().SelectedDraw;
  long shown_day = 0;
  for (const auto& [day, draw] : draws) {
    if (draw == shown_draw) shown_day = day;
  }
  const testing::CivilDate shown = CivilFromDays(shown_day);
  const long month_start = DaysFromCivil(shown.year, shown.month, 1);
  const int first_column = WeekdayOfDays(month_start) + 1;
  int selections = 0;
  for (int r = 1; r <= 6; ++r) {
    for (int j = 1; j <= 7; ++j) {
      const std::string where = opening + ", cell " + std::to_string(r) + "," + std::to_string(j);
      SystemFixture f;
      f.Do(opening);
      f.ClientClick(kBesideTheButtons.x, kBesideTheButtons.y);  // no button keeps the focus
      const Seen before = Seen::Of(f);
      const Point p = CellPoint(r, j);
      f.ClientClick(p.x, p.y);
      const long day = month_start + 7 * (r - 1) + j - first_column;
      const auto held = draws.find(day);
      const bool in_month = CivilFromDays(day).month == shown.month;
      if (in_month && held != draws.end() && held->second >= first && held->second <= last) {
        ++selections;
        const int draw = held->second;
        EXPECT_EQ(f.state().SelectedDraw, draw) << where;
        SystemFixture buttons;
        buttons.Do(opening);
        for (int k = shown_draw; k != draw; k += draw < shown_draw ? -1 : 1) {
          buttons.Press(draw < shown_draw ? 1021 : 1022);
        }
        buttons.ClientClick(kBesideTheButtons.x, kBesideTheButtons.y);
        EXPECT_TRUE(Seen::Of(f).SameAs(Seen::Of(buttons))) << where;
      } else {
        EXPECT_TRUE(Seen::Of(f).SameAs(before)) << where;
      }
    }
  }
  EXPECT_GT(selections, 0) << opening;
}

TEST(CalendarClick, ADayWithADrawSelectsItAndAnyOtherDayDoesNothing) {
  ExpectEveryCellOfTheMonth("button:1004", 0, 1379);                 // February 1997
  ExpectEveryCellOfTheMonth("button:1007", 0, 1379);                 // May 1983: Saturdays only
  ExpectEveryCellOfTheMonth("button:1006 button:1022", 1172, 1380);  // March 1997: the next draw
  // July 1984, when the Wednesday draws began.
  std::string july = "button:1007";
  for (int k = 0; k < 8; ++k) july += " button:1024";
  ExpectEveryCellOfTheMonth(july, 0, 1379);
  // Only the last 208 draws and the next one can be entered.
  std::string oldest_row = "button:1006";
  for (int k = 0; k < 26; ++k) oldest_row += " button:1023";
  ExpectEveryCellOfTheMonth(oldest_row, 1172, 1380);
}

TEST(CalendarClick, TitleWeekdaysAndTheRightPanelDoNothing) {
  for (Point p : {Point{160, 30}, Point{60, 70}, Point{19, 100}, Point{300, 100}, Point{150, 302},
                  Point{470, 168}, Point{400, 100}}) {
    SystemFixture f;
    f.Press(1004);
    f.ClientClick(kBesideTheButtons.x, kBesideTheButtons.y);
    EXPECT_FALSE(DrawOnCalendarDay(p, 1379, 0, 1379).has_value()) << p.x << "," << p.y;
    const Seen before = Seen::Of(f);
    f.ClientClick(p.x, p.y);
    EXPECT_TRUE(Seen::Of(f).SameAs(before)) << p.x << "," << p.y;
  }
}

TEST(CalendarClick, DataEntryVariantKeepsWorkingRowAndDrawTogether) {
  SystemFixture f;
  f.Do("button:1006");
  f.ClientClick(CellPoint(4, 7).x, CellPoint(4, 7).y);  // Saturday February 22, 1997
  EXPECT_EQ(f.state().SelectedDraw, 1378);
  EXPECT_EQ(f.state().WorkingRow, 207);
  f.Do("button:1020");
  EXPECT_EQ(f.state().date_texts.DrawDateText, "Saturday February 22, 1997");
}

// --- Data entry: the grid -------------------------------------------------

TEST(EntryCursor, ArrowsStayOnTheGridAndDigitsTypeANumber) {
  struct Case {
    std::vector<Key> keys;
    int number;
  };
  const Key L = Key::kLeft, R = Key::kRight, U = Key::kUp, D = Key::kDown;
  auto digit = [](int d) { return DigitKey(d); };
  const std::vector<Case> cases = {
      {{D}, 1},  // the first arrow shows the cursor where it is
      {{D, D}, 2},
      {{D, R}, 8},
      {{D, L, U}, 1},
      {{D, R, R, R, R, R, R, R}, 36},
      {{D, D, D, D, D, D, D, D, D}, 7},
      {{D, R, R, R, R, R, D, D, D, D, D, D, D}, 42},
      {{digit(4), digit(2)}, 42},
      {{digit(4), digit(3)}, 3},
      {{digit(0), digit(7)}, 7},
      {{digit(5), digit(0)}, 5},
      {{digit(1), digit(7), digit(5)}, 5},
      {{digit(1), D}, 2},
      {{digit(1), D, digit(9)}, 9},
      {{digit(3), digit(9), digit(4), digit(1)}, 41},
  };
  for (const Case& c : cases) {
    EntryCursor cursor;
    for (Key k : c.keys) {
      const std::optional<EntryCursor> next = EntryCursorAfterKey(cursor, k);
      ASSERT_TRUE(next.has_value());
      cursor = *next;
    }
    EXPECT_TRUE(cursor.shown);
    EXPECT_EQ(cursor.number, c.number) << "case ending in " << c.number;
  }
  for (Key k : {Key::kHome, Key::kEnd, Key::kPageUp, Key::kPageDown, Key::kPlus, Key::kMinus,
                Key::kSpace, Key::kReturn, Key::kOther}) {
    EXPECT_FALSE(EntryCursorAfterKey(EntryCursor{}, k).has_value());
  }
}

std::string EntryCell(int n) {
  return "clientclick:" + At(41 * ((n - 1) / 7) + 79, 39 * ((n - 1) % 7) + 158);
}

// The screen of a keyboard session equals the mouse session's but for the
// cursor: number n's cell frame (3 pixels wide), yellow instead of dark blue.
void ExpectSameButTheCursor(SystemFixture& keys, SystemFixture& mouse, int n) {
  const Rect client = keys.top()->client_rect();
  const int j = (n - 1) / 7, r = (n - 1) % 7;
  const Rect outer{41 * j + 60, 39 * r + 140, 41 * j + 100, 39 * r + 178};
  const Rect inner{41 * j + 63, 39 * r + 143, 41 * j + 97, 39 * r + 175};
  int cursor_pixels = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Point local{x - client.left, y - client.top};
      const Color k = keys.desktop.screen().At(x, y);
      const Color m = mouse.desktop.screen().At(x, y);
      if (outer.Contains(local) && !inner.Contains(local) && !(k == m)) {
        ASSERT_EQ(k, colors::kYellow) << x << "," << y;
        ASSERT_EQ(m, colors::kDarkBlue) << x << "," << y;
        ++cursor_pixels;
      } else {
        ASSERT_EQ(k, m) << x << "," << y;
      }
    }
  }
  EXPECT_GT(cursor_pixels, 4 * 30);
}

TEST(KeyboardEntersADraw, TheSameDrawAndScreensAsClicks) {
  SystemFixture keys;
  SystemFixture mouse;
  // In the main window's Tab order 1006 is the ninth button.
  for (int k = 0; k < 9; ++k) keys.Do("key:Tab");
  ASSERT_EQ(keys.desktop.FocusButton(), 1006);
  keys.Do("key:Space");
  mouse.Do("button:1006");
  EXPECT_TRUE(Seen::Of(keys).SameAs(Seen::Of(mouse)));
  keys.Do("key:Right");
  mouse.Do("button:1022");
  // 1022, 1024, 1026, then 1020 in the Tab order of variant 7.
  keys.Do("key:Tab key:Tab key:Tab key:Space");
  mouse.Do("button:1020");
  ASSERT_EQ(keys.state().WindowState, 13);
  EXPECT_TRUE(Seen::Of(keys).SameAs(Seen::Of(mouse)));  // no cursor before a key
  keys.Do("key:3 key:Return key:9 key:Return key:1 key:7 key:Return key:2 key:2 key:Return");
  keys.Do("key:3 key:0 key:Return key:4 key:1 key:Return");
  for (int n : {3, 9, 17, 22, 30, 41}) mouse.Do(EntryCell(n));
  ExpectSameButTheCursor(keys, mouse, 41);
  // Arrows and Space: take 41 back, choose 40 instead.
  keys.Do("key:Space key:Up key:Space");
  mouse.Do(EntryCell(41) + " " + EntryCell(40));
  ExpectSameButTheCursor(keys, mouse, 40);
  keys.Do("key:Tab key:Space");  // Save New Data and Exit
  mouse.Do("button:1000");
  ASSERT_EQ(keys.state().WindowState, 7);
  EXPECT_TRUE(Seen::Of(keys).SameAs(Seen::Of(mouse)));
  EXPECT_EQ(keys.history.DrawCount(), 1381);
  const DrawRecord& stored = keys.history.Archive(1380);
  EXPECT_EQ(std::vector<int>(stored.numbers.begin(), stored.numbers.end()),
            (std::vector<int>{3, 9, 17, 22, 30, 40}));
}

TEST(KeyboardEntersADraw, SpaceAndReturnPressAFocusedButtonAndToggleOnlyWhenTheGridHasTheFocus) {
  SystemFixture f;
  f.Do("button:1006 button:1022 button:1020");
  auto* entry = static_cast<DataEntryWindow*>(f.top()->client());
  const EntrySlots empty{};
  f.Do("key:Space");  // shows the cursor on 1, toggles nothing
  EXPECT_EQ(entry->EntryNumbers, empty);
  f.Do("key:Space");
  EXPECT_EQ(entry->EntryNumbers, (EntrySlots{0, 0, 0, 0, 0, 1}));
  f.Do("key:Tab");  // Save New Data and Exit has the focus
  ASSERT_EQ(f.desktop.FocusButton(), 1000);
  f.Do("key:Space key:Return");  // an incomplete entry: the save does nothing
  EXPECT_EQ(entry->EntryNumbers, (EntrySlots{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(f.state().WindowState, 13);
  f.Do("key:Down");  // the grid takes the focus back
  EXPECT_EQ(f.desktop.FocusButton(), 0);
  f.Do("key:Return");
  EXPECT_EQ(entry->EntryNumbers, (EntrySlots{0, 0, 0, 0, 1, 2}));
  f.Do("key:Tab key:Tab key:Return");  // Exit without Saving
  EXPECT_EQ(f.state().WindowState, 7);
  EXPECT_EQ(f.history.DrawCount(), 1380);
}

TEST(KeyboardEntersADraw, ADigitTakesTheFocusFromAButton) {
  SystemFixture f;
  f.Do("button:1006 button:1022 button:1020 key:Tab key:4 key:2");
  EXPECT_EQ(f.desktop.FocusButton(), 0);
  f.Do("key:Return");
  auto* entry = static_cast<DataEntryWindow*>(f.top()->client());
  EXPECT_EQ(entry->EntryNumbers, (EntrySlots{0, 0, 0, 0, 0, 42}));
  EXPECT_EQ(f.state().WindowState, 13);
  // A click between two digits: the second begins a number of its own.
  f.Do("key:1 " + EntryCell(20) + " key:7 key:Return");
  EXPECT_EQ(entry->EntryNumbers, (EntrySlots{0, 0, 0, 7, 20, 42}));
}

// --- Keys a window has no use for -----------------------------------------

struct UnusedCase {
  const char* name;
  const char* script;
  std::set<Key> used;
};

TEST(KeyboardUnusedKeys, ChangeNothingInAnyWindow) {
  const std::set<Key> arrows_and_signs{Key::kUp,    Key::kDown, Key::kLeft,
                                       Key::kRight, Key::kPlus, Key::kMinus};
  const std::set<Key> navigation{Key::kLeft,     Key::kRight, Key::kPageUp,
                                 Key::kPageDown, Key::kHome,  Key::kEnd};
  std::set<Key> grid{Key::kUp, Key::kDown, Key::kLeft, Key::kRight, Key::kSpace, Key::kReturn};
  for (int d = 0; d <= 9; ++d) grid.insert(DigitKey(d));
  const std::vector<UnusedCase> cases = {
      {"Main", "", {}},
      {"FrequencyAnalyzer", "button:1000", {}},
      {"RegressionAnalyzer", "button:1001", {}},
      {"ConjunctionAnalyzer", "button:1002", arrows_and_signs},
      {"OverdueChart", "button:1003", {}},
      {"SelectDateForChart", "button:1004", navigation},
      {"Patterns", "button:1005", {Key::kUp, Key::kDown, Key::kPlus, Key::kMinus}},
      {"SelectDateForEntry",
       "button:1006",
       {Key::kLeft, Key::kRight, Key::kPageUp, Key::kPageDown, Key::kEnd, Key::kDelete}},
      {"SelectDateForGraph", "button:1007", navigation},
      {"SkippingHabitTable", "button:1008", {}},
      {"RandomGenerator", "button:1009", {}},
      {"FrequencyChart", "button:1004 button:1020", {}},
      {"TrendGraph", "button:1007 button:1020", {}},
      {"DataEntry", "button:1006 button:1020", grid},
  };
  std::vector<Key> all{Key::kLeft,  Key::kRight,  Key::kUp,       Key::kDown, Key::kHome,
                       Key::kEnd,   Key::kPageUp, Key::kPageDown, Key::kPlus, Key::kMinus,
                       Key::kSpace, Key::kReturn, Key::kDelete,   Key::kOther};
  for (int d = 0; d <= 9; ++d) all.push_back(DigitKey(d));
  for (const UnusedCase& c : cases) {
    SystemFixture f;
    f.Do(c.script);
    const Seen before = Seen::Of(f);
    for (Key k : all) {
      if (c.used.count(k)) continue;
      f.desktop.KeyDown(k);
      f.desktop.KeyUp(k);
      f.desktop.Update();
      EXPECT_TRUE(Seen::Of(f).SameAs(before)) << c.name << ": key " << static_cast<int>(k);
    }
  }
}

}  // namespace
}  // namespace zentavo
