/*
 * Checks how a draw is chosen by date, first as plain functions and then on the headless desktop.
 * Tables of command, start and expected result pin the clamping of draw indexes and of working
 * rows, and the variant table is compared entry by entry. The window tests then press buttons and
 * menu items through the fixture and read the result in three places: the selection in the state,
 * the date texts, and the pixels of the calendar. The pixel helpers work out a day's cell on their
 * own from the first weekday of its month, so a wrong frame position shows even when the state is
 * right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "analyses/chart_colors.h"
#include "chart_common_fixtures.h"
#include "dateselect/date_window_colors.h"
#include "dateselect/select_date_navigation.h"
#include "dateselect/select_date_variant.h"
#include "history/draw_dates.h"
#include "shell/command_ids.h"
#include "shell/window_states.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

// Draw indexes start at 0, so the newest built-in draw is 1379. The expected values in the tables
// below are written out for this count and have to change with it.
constexpr int kBuiltInCount = 1380;

// Used by two tables with different units: from and to are draw indexes in kSelectionCases and
// working rows in kWorkingRowCases.
struct SelectionCase {
  int command;
  int from;
  int to;
};

// Every command at and next to both ends of the 0..1379 range, and inside.
const SelectionCase kSelectionCases[] = {
    {cmd::kOneDrawBack, 0, 0},
    {cmd::kOneDrawBack, 1, 0},
    {cmd::kOneDrawBack, 1379, 1378},
    {cmd::kOneDrawAhead, 1379, 1379},
    {cmd::kOneDrawAhead, 1378, 1379},
    {cmd::kOneDrawAhead, 0, 1},
    {cmd::kEightDrawsBack, 5, 0},
    {cmd::kEightDrawsBack, 7, 0},
    {cmd::kEightDrawsBack, 8, 0},
    {cmd::kEightDrawsBack, 9, 1},
    {cmd::kEightDrawsBack, 0, 0},
    {cmd::kEightDrawsBack, 1379, 1371},
    {cmd::kEightDrawsAhead, 1375, 1379},
    {cmd::kEightDrawsAhead, 1371, 1379},
    {cmd::kEightDrawsAhead, 1372, 1379},
    {cmd::kEightDrawsAhead, 1370, 1378},
    {cmd::kEightDrawsAhead, 1379, 1379},
    {cmd::kEightDrawsAhead, 0, 8},
    {cmd::kFirstEnteredDraw, 1379, 0},
    {cmd::kFirstEnteredDraw, 0, 0},
    {cmd::kLastEnteredDraw, 0, 1379},
    {cmd::kLastEnteredDraw, 1379, 1379},
    {301, 99, 0},
    {301, 100, 0},
    {301, 101, 1},
    {302, 200, 0},
    {302, 1379, 1179},
    {303, 499, 0},
    {303, 500, 0},
    {303, 501, 1},
    {304, 999, 0},
    {304, 1000, 0},
    {304, 1379, 379},
    {401, 1279, 1379},
    {401, 1280, 1379},
    {401, 1278, 1378},
    {402, 1179, 1379},
    {402, 0, 200},
    {403, 879, 1379},
    {403, 878, 1378},
    {404, 380, 1379},
    {404, 379, 1379},
    {404, 378, 1378},
    {404, 0, 1000},
    {404, 1379, 1379},
};

// A step that would pass an end stops on it: eight back from 5 would be -3 and gives 0, and
// command 404 from 380 would be 1380 and gives 1379. The rows one short of an end show that the
// clamp does not set in too early.
TEST(SelectDateNavigation, ChartAndTrendVariantsClampToTheHistory) {
  for (const SelectionCase& c : kSelectionCases) {
    EXPECT_EQ(NavigateSelection(c.command, c.from, kBuiltInCount), c.to)
        << "command " << c.command << " from " << c.from;
  }
}

TEST(SelectDateNavigation, ChartAndTrendVariantsFollowAGrownHistory) {
  // After an append the newest draw is 1380 and every end moves with it.
  EXPECT_EQ(NavigateSelection(cmd::kOneDrawAhead, 1379, 1381), 1380);
  EXPECT_EQ(NavigateSelection(cmd::kLastEnteredDraw, 0, 1381), 1380);
  EXPECT_EQ(NavigateSelection(cmd::kEightDrawsAhead, 1376, 1381), 1380);
  // With 1381 draws 380 + 1000 lands exactly on the new end, where a limit still fixed at 1379
  // would cut it short. The next line, from 379, reaches 1379 and has to stay there, one before
  // the end.
  EXPECT_EQ(NavigateSelection(404, 380, 1381), 1380);
  EXPECT_EQ(NavigateSelection(404, 379, 1381), 1379);
}

// The six buttons and eight menu jumps are tried from all 1380 draws, as literal ids rather than
// named constants. ASSERT ends the test at the first miss instead of reporting thousands.
TEST(SelectDateNavigation, EveryCommandStaysInRangeFromEveryDraw) {
  const std::vector<int> commands{1021, 1022, 1023, 1024, 1025, 1026, 301,
                                  302,  303,  304,  401,  402,  403,  404};
  for (int command : commands) {
    for (int s = 0; s < kBuiltInCount; ++s) {
      const int to = NavigateSelection(command, s, kBuiltInCount);
      ASSERT_GE(to, 0) << command << " from " << s;
      ASSERT_LE(to, kBuiltInCount - 1) << command << " from " << s;
    }
  }
}

// The window hands on to its navigation exactly the commands that move a
// selection from the middle of the history.
TEST(SelectDateNavigation, NavigationCommandsAreThoseThatMoveTheSelection) {
  // Draw 690 is away from both ends, so each moving command leaves it: even a jump of 1000 clamps
  // to 0 or 1379, not to 690. From an end, a command pointing outwards would look as if it did not
  // navigate.
  const int middle = kBuiltInCount / 2;
  // Ids that are no command at all are covered too: for them NavigateSelection has to hand back
  // the draw it was given.
  for (int id = 0; id <= cmd::kRemoveNewestEntry; ++id) {
    const bool moves = NavigateSelection(id, middle, kBuiltInCount) != middle;
    EXPECT_EQ(cmd::IsDrawNavigation(id), moves) << id;
  }
}

// Rows run from 1 to 209. Row 208 is the newest entered draw and row 209 the one after it, which
// is why the last-entered command goes back from 209 to 208 while a step ahead may still reach
// 209.
const SelectionCase kWorkingRowCases[] = {
    {cmd::kOneDrawBack, 1, 1},
    {cmd::kOneDrawBack, 2, 1},
    {cmd::kOneDrawBack, 209, 208},
    {cmd::kOneDrawAhead, 208, 209},
    {cmd::kOneDrawAhead, 209, 209},
    {cmd::kOneDrawAhead, 1, 2},
    {cmd::kEightDrawsBack, 8, 1},
    {cmd::kEightDrawsBack, 9, 1},
    {cmd::kEightDrawsBack, 10, 2},
    {cmd::kEightDrawsBack, 1, 1},
    {cmd::kEightDrawsBack, 209, 201},
    {cmd::kEightDrawsAhead, 201, 209},
    {cmd::kEightDrawsAhead, 202, 209},
    {cmd::kEightDrawsAhead, 200, 208},
    {cmd::kEightDrawsAhead, 209, 209},
    {cmd::kEightDrawsAhead, 1, 9},
    {cmd::kLastEnteredDraw, 209, 208},
    {cmd::kLastEnteredDraw, 1, 208},
    // The data entry variant has neither a first-draw button nor jump items.
    {cmd::kFirstEnteredDraw, 100, 100},
    {301, 150, 150},
    {404, 150, 150},
};

// NavigateWorkingRow takes no draw count: the range of rows stays the same however long the
// history is, and only DrawOfWorkingRow ties a row to a draw.
TEST(SelectDateNavigation, DataEntryVariantClampsToTheWorkingRows) {
  for (const SelectionCase& c : kWorkingRowCases) {
    EXPECT_EQ(NavigateWorkingRow(c.command, c.from), c.to)
        << "command " << c.command << " from row " << c.from;
  }
}

// The draw is count - 209 + row: 1380 - 209 + 1 = 1172 for the first row. Row 209 gives the count
// itself, an index one past the newest draw, so it must not be used to read the archive.
TEST(SelectDateNavigation, WorkingRowsMapToTheNewestDraws) {
  EXPECT_EQ(DrawOfWorkingRow(1, 1380), 1172);
  EXPECT_EQ(DrawOfWorkingRow(208, 1380), 1379);
  EXPECT_EQ(DrawOfWorkingRow(209, 1380), 1380);
  EXPECT_EQ(DrawOfWorkingRow(208, 1381), 1380);
}

// A lookup by the select-date code and one by the code of the window it opens must both find the
// same entry, so each row is looked up twice and compared field by field.
TEST(SelectDateVariant, EachVariantAndItsFollowingWindowShareOneEntry) {
  struct Row {
    int code, following;
    const char* prompt;
    int prompt_x;
    int help;
    bool jump_items;
  };
  const Row rows[] = {
      {5, 11, "Select End-Date for the Chart using Calendar", 330, 1131, true},
      {7, 13, "Please use Calendar to Select the Date", 350, 1151, false},
      {8, 12, "Select Start-Date for the Graph using Calendar", 324, 1161, true},
  };
  for (const Row& row : rows) {
    for (int code : {row.code, row.following}) {
      const SelectDateVariant* v = SelectDateVariantFor(code);
      ASSERT_NE(v, nullptr) << code;
      EXPECT_EQ(v->code, row.code);
      EXPECT_EQ(v->following_code, row.following);
      EXPECT_STREQ(v->prompt, row.prompt);
      EXPECT_EQ(v->prompt_x, row.prompt_x);
      std::vector<int> expected{row.help};
      if (row.jump_items) expected.insert(expected.end(), {301, 302, 303, 304, 401, 402, 403, 404});
      // Copied and sorted because the order of the items carries no meaning; a missing, extra or
      // doubled item still makes the lists differ.
      std::vector<int> items = v->items_gray_while_following;
      std::sort(items.begin(), items.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(items, expected) << code;
    }
  }
  for (int code : {0, 1, 4, 6, 9, 10, 14}) EXPECT_EQ(SelectDateVariantFor(code), nullptr) << code;
}

// The second level is the windows that some select-date window opens.
TEST(SelectDateVariant, TheSecondLevelIsTheFollowingWindows) {
  // Runs one state past the last to cover a code that belongs to no window. A state whose lookup
  // gives null has to count as not second level; the null test stands first, so following_code is
  // not read through it.
  for (int state = window_state::kMainWindow; state <= window_state::kLast + 1; ++state) {
    const SelectDateVariant* v = SelectDateVariantFor(state);
    EXPECT_EQ(window_state::IsSecondLevel(state), v != nullptr && v->following_code == state)
        << state;
  }
}

// --- The window on the desktop ---------------------------------------------

using testing::SystemFixture;
using namespace date_window_colors::select_date;

// The top-left corner of the frame of calendar cell (row, column).
Point CellCorner(int row, int column) { return {8 * (5 * column - 3) + 9, 18 * (2 * row + 3) + 1}; }

// The calendar cell of a date: row and column of day in its month.
Point CellOfDay(int day, int first_weekday) {
  // Weekdays count from 1 for Sunday. In March 1997, which starts on a Saturday (7), day 1 has
  // offset 6 and falls in row 1, column 7; day 31 has offset 36 and falls in row 6, column 2.
  const int offset = first_weekday - 1 + day - 1;
  return CellCorner(offset / 7 + 1, offset % 7 + 1);
}

// Looks at one pixel, the corner of the frame, and says nothing about other cells; the tests pair
// it with RedCellFrames to rule out a second frame.
bool DayFramedRed(SystemFixture& f, int draw) {
  const DrawDate d = DateOfDraw(draw);
  const Point p = CellOfDay(d.day, FirstWeekdayOfMonth(d.month, d.year));
  return f.ClientPixel(p.x, p.y) == kSelectedDay;
}

// Counts over all 42 cells, also those without a day in the month. A frame left behind by the
// previous selection would make the count 2.
int RedCellFrames(SystemFixture& f) {
  int red = 0;
  for (int r = 1; r <= 6; ++r)
    for (int j = 1; j <= 7; ++j)
      red += f.ClientPixel(CellCorner(r, j).x, CellCorner(r, j).y) == kSelectedDay;
  return red;
}

// Builds the expected text with the same UpdateDrawDateTexts that is tested nowhere by this
// helper: a match shows that the window describes the right draw, while the wording itself is
// pinned by the literal dates in other tests.
std::string DateText(int draw) {
  DrawDateTexts texts;
  UpdateDrawDateTexts(draw, texts);
  return texts.DrawDateText;
}

TEST(SelectDateWindow, EachVariantOpensOnItsInitialSelection) {
  struct Case {
    int button, draw, row, selectable;
  };
  for (const Case& c :
       {Case{1004, 1379, 0, 1380}, Case{1007, 0, 0, 1380}, Case{1006, 1379, 208, 0}}) {
    SystemFixture f;
    f.Press(c.button);
    EXPECT_EQ(f.state().SelectedDraw, c.draw) << c.button;
    EXPECT_EQ(f.state().SelectableDrawCount, c.selectable) << c.button;
    // A row of 0 in the table means that the variant has no working row to check, not that the
    // state should hold 0.
    if (c.row != 0) {
      EXPECT_EQ(f.state().WorkingRow, c.row);
    }
    EXPECT_EQ(f.state().date_texts.DrawDateText, DateText(c.draw)) << c.button;
    EXPECT_TRUE(DayFramedRed(f, c.draw)) << c.button;
    EXPECT_EQ(RedCellFrames(f), 1) << c.button;
  }
}

TEST(SelectDateWindow, NavigationMovesTheFrameAndLeavesTheDateTexts) {
  SystemFixture f;
  f.Press(1004);
  // Each step starts where the one before it ended, so the rows cannot be reordered: 1379 goes to
  // 1378, then eight back to 1370, then a hundred back to 1270. Near the end 1379 - 1000 = 379, +
  // 500 = 879, - 500 = 379 again.
  const std::vector<std::pair<std::string, int>> steps = {
      {"button:1021", 1378}, {"button:1023", 1370}, {"menu:301", 1270}, {"button:1022", 1271},
      {"button:1025", 0},    {"button:1024", 8},    {"menu:404", 1008}, {"menu:402", 1208},
      {"button:1026", 1379}, {"menu:304", 379},     {"menu:403", 879},  {"menu:303", 379}};
  for (const auto& [action, draw] : steps) {
    f.Do(action);
    ASSERT_EQ(f.state().SelectedDraw, draw) << action;
    // Starts from an empty set of texts at each step, so nothing from an earlier draw can slip
    // into the expected values.
    DrawDateTexts expected;
    UpdateDrawDateTexts(draw, expected);
    EXPECT_EQ(f.state().date_texts.DrawDateText, expected.DrawDateText) << action;
    EXPECT_EQ(f.state().date_texts.DrawDateCountText, expected.DrawDateCountText) << action;
    EXPECT_TRUE(DayFramedRed(f, draw)) << action;
    EXPECT_EQ(RedCellFrames(f), 1) << action;
  }
}

TEST(SelectDateWindow, ShowsTheSelectedDrawsNumbers) {
  SystemFixture f;
  f.Press(1007);
  const DrawRecord& first = f.history.Archive(0);
  for (int i = 1; i <= 6; ++i) {
    // Each number is expected in four characters, right-aligned with a space after it: 7 reads "
    // 7 " and 17 reads " 17 ". The screen position counts from 1 but the array from 0, hence i -
    // 1.
    EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 48 * i + 294, 168,
                                         " " + std::string(first.numbers[i - 1] < 10 ? " " : "") +
                                             std::to_string(first.numbers[i - 1]) + " ",
                                         kNumbers))
        << i;
  }
}

// The selection cannot show whether anything was drawn, since one back from draw 0 is draw 0. Two
// green pixels are planted instead, and they vanish only if the title and the calendar are drawn
// anew.
TEST(SelectDateWindow, CommandAtAnEndStillRedrawsTheCalendar) {
  SystemFixture f;
  f.Press(1007);  // the first draw
  Surface& client = f.top()->client_surface();
  client.Set(85, 27, colors::kGreen);  // inside the title's first character cell
  client.Set(CellCorner(1, 7).x, CellCorner(1, 7).y, colors::kGreen);
  f.Press(1021);
  EXPECT_EQ(f.state().SelectedDraw, 0);
  EXPECT_EQ(client.At(85, 27), date_window_colors::kBackground);
  EXPECT_EQ(client.At(CellCorner(1, 7).x, CellCorner(1, 7).y), kSelectedDay);
}

TEST(SelectDateWindow, DataEntryVariantReachesTheNextDraw) {
  SystemFixture f;
  f.Press(1006);
  f.Press(1022);
  EXPECT_EQ(f.state().WorkingRow, 209);
  EXPECT_EQ(f.state().SelectedDraw, 1380);
  EXPECT_EQ(f.state().date_texts.DrawDateText, "Saturday March  1, 1997");
  // Draw 1380 is not in the archive yet, so its six numbers are shown as 0.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_TRUE(
        chart_testing::ShowsText(f.top()->client_surface(), 48 * i + 294, 168, "  0 ", kNumbers));
  }
  // March 1997: the 1st on a Saturday, the 31st in the sixth row.
  EXPECT_EQ(f.ClientPixel(CellCorner(1, 7).x, CellCorner(1, 7).y), kSelectedDay);
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 8 * 7 + 12, 18 * 15 + 6, " 31 ",
                                       kMonthAndDays));
  f.Press(1022);
  EXPECT_EQ(f.state().WorkingRow, 209);
  f.Press(1023);
  EXPECT_EQ(f.state().WorkingRow, 201);
  EXPECT_EQ(f.state().SelectedDraw, 1372);
  // Thirty presses ask for 240 rows back from row 201, well beyond the first, and have to stop at
  // row 1 without the draw index slipping below 1172.
  for (int k = 0; k < 30; ++k) f.Press(1023);
  EXPECT_EQ(f.state().WorkingRow, 1);
  EXPECT_EQ(f.state().SelectedDraw, 1172);
}

TEST(SelectDateWindow, FollowingWindowFreezesTheSelectionUntilItCloses) {
  struct Case {
    int button, state, following;
    std::vector<int> items;
  };
  const std::vector<int> jumps{301, 302, 303, 304, 401, 402, 403, 404};
  std::vector<int> chart_items{1131};
  chart_items.insert(chart_items.end(), jumps.begin(), jumps.end());
  std::vector<int> trend_items{1161};
  trend_items.insert(trend_items.end(), jumps.begin(), jumps.end());
  for (const Case& c : {Case{1004, 5, 11, chart_items}, Case{1007, 8, 12, trend_items},
                        Case{1006, 7, 13, {1151}}}) {
    SCOPED_TRACE(c.button);
    SystemFixture f;
    f.Press(c.button);
    Window* select = f.top();
    // Moves eight back before opening the following window. For the chart variant this leaves
    // 1371, so that the single step ahead at the end can show as draw + 1; from 1379 it would be
    // clamped and prove nothing.
    f.Press(1023);
    const int draw = f.state().SelectedDraw;
    const DrawDateTexts texts = f.state().date_texts;
    f.Press(1020);
    ASSERT_EQ(f.state().WindowState, c.following);
    for (int item : c.items) EXPECT_FALSE(f.desktop.MenuItemEnabled(select, item)) << item;
    // Buttons of the select-date window reached past the following window.
    for (int id : {1021, 1022, 1023, 1024, 1025, 1026, 1020}) f.desktop.PressButton(select, id);
    f.desktop.Update();
    EXPECT_EQ(f.state().SelectedDraw, draw);
    EXPECT_EQ(f.state().WindowState, c.following);
    EXPECT_EQ(f.state().date_texts.DrawDateText, texts.DrawDateText);
    f.Press(1017);
    EXPECT_EQ(f.state().WindowState, c.state);
    // The same window object has to come back to the top, not a new one, since the checks that
    // follow use the kept pointer.
    EXPECT_EQ(f.top(), select);
    for (int item : c.items) EXPECT_TRUE(f.desktop.MenuItemEnabled(select, item)) << item;
    EXPECT_EQ(f.state().SelectedDraw, draw);
    EXPECT_TRUE(DayFramedRed(f, draw));
    // Navigation works again.
    f.Press(1022);
    EXPECT_EQ(f.state().SelectedDraw, draw + 1);
  }
}

// The chart's count is the index plus one: 1379 - 8 = 1371 reads as 1372 draws. With the newest
// draw as start the graph spans one draw, so both of its date lines name the same day, the lower
// one with two spaces after the weekday.
TEST(SelectDateWindow, FollowingWindowsReadTheSelection) {
  SystemFixture f;
  f.Press(1004);
  f.Press(1023);
  f.Press(1020);
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 51, 415,
                                       "Wednesday January 29, 1997    (1372 Draws)",
                                       chart_colors::frequency_chart::kDates));
  f.Press(1017);
  f.Press(1013);
  f.Press(1007);
  f.Press(1026);
  f.Press(1020);
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 10, 5, "1 Draw",
                                       chart_colors::trend_graph::kSpanAndDates));
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 140, 5,
                                       "Wednesday February 26, 1997",
                                       chart_colors::trend_graph::kSpanAndDates));
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 140, 20,
                                       "Wednesday  February 26, 1997",
                                       chart_colors::trend_graph::kSpanAndDates));
}

TEST(SelectDateWindow, ChartAndTrendVariantsFollowAnAppendedDraw) {
  std::vector<DrawRecord> archive;
  const DrawHistory built_in = DrawHistory::BuiltIn();
  // Rebuilds the built-in archive with one more draw at its end, so index 1380 becomes a real draw
  // and carries the date that the data entry variant gave to the next draw.
  for (int i = 0; i < built_in.DrawCount(); ++i) archive.push_back(built_in.Archive(i));
  archive.push_back(DrawRecord{{2, 9, 17, 23, 34, 40}});
  SystemFixture f(DrawHistory::FromArchive(std::move(archive)));
  f.Press(1004);
  EXPECT_EQ(f.state().SelectableDrawCount, 1381);
  EXPECT_EQ(f.state().SelectedDraw, 1380);
  EXPECT_EQ(f.state().date_texts.DrawDateText, "Saturday March  1, 1997");
  f.Press(1025);
  f.Press(1026);
  EXPECT_EQ(f.state().SelectedDraw, 1380);
  f.Press(1013);
  f.Press(1007);
  f.Press(1026);
  EXPECT_EQ(f.state().SelectedDraw, 1380);
  f.Press(1020);
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 10, 5, "1 Draw",
                                       chart_colors::trend_graph::kSpanAndDates));
}

// 2100 is not a leap year: the draw after Saturday February 27, 2100 is
// Wednesday March 3, framed in the Wednesday column of its month.
TEST(SelectDateWindow, DrawsOfTwentyOneHundredStandOnTheirRealDays) {
  SystemFixture f(DrawHistory::FromArchive(chart_testing::RandomArchive(12130, 2100)));
  f.Press(1004);
  ASSERT_EQ(f.state().SelectedDraw, 12129);
  EXPECT_EQ(f.state().date_texts.DrawDateText, "Wednesday March  3, 2100");
  EXPECT_EQ(f.ClientPixel(CellCorner(1, 4).x, CellCorner(1, 4).y), kSelectedDay);
  EXPECT_EQ(RedCellFrames(f), 1);
  // One draw back has to cross the end of February. With a 29th in that month the later draw would
  // be March 2; without it, four days after the 27th is March 3. The 27th itself has offset 27 in
  // a month that starts on a Monday: row 4, column 7.
  f.Press(1021);
  EXPECT_EQ(f.state().date_texts.DrawDateText, "Saturday February 27, 2100");
  EXPECT_EQ(f.ClientPixel(CellCorner(4, 7).x, CellCorner(4, 7).y), kSelectedDay);
  EXPECT_EQ(RedCellFrames(f), 1);
  f.Press(1022);
  f.Press(1020);
  EXPECT_TRUE(chart_testing::ShowsText(f.top()->client_surface(), 51, 415,
                                       "Wednesday March  3, 2100      (12130 Draws)",
                                       chart_colors::frequency_chart::kDates));
}

}  // namespace
}  // namespace zentavo
