/*
 * Checks how long a number stays away between draws, from the figures to the pixels. The computed
 * histogram and open gap are compared with a second, plainer count over built-in, random and
 * hand-made histories. The paint is then tested on a bare surface, where the grid is drawn once
 * and the table several times over it, so that leftovers of an earlier table show. Last, the open
 * window is compared pixel by pixel with a picture painted from nothing for the current history,
 * number and period.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/skipping_habit_figures.h"
#include "analyses/skipping_habit_paint.h"
#include "history/draw_history.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using namespace chart_colors::skipping_habit;

DrawRecord Draw(std::array<uint8_t, 6> numbers) { return DrawRecord{numbers}; }

// count draws of {1..6}, none of which holds any number above 6.
std::vector<DrawRecord> Filler(int count) {
  return std::vector<DrawRecord>(count, Draw({1, 2, 3, 4, 5, 6}));
}

// Draws that hold 7 at the given indexes and never otherwise.
std::vector<DrawRecord> SevenAt(int count, std::vector<int> indexes) {
  // Swaps the 6 of a filler draw for a 7, which keeps the numbers sorted and distinct. The indexes
  // are not checked and must be below count.
  std::vector<DrawRecord> archive = Filler(count);
  for (int i : indexes) archive[i] = Draw({1, 2, 3, 4, 5, 7});
  return archive;
}

// The seed is fixed, so a failure can be repeated. Empty records are mixed in because they still
// take up a place in the history: they lengthen a gap but can never end one.
std::vector<DrawRecord> RandomArchive(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<DrawRecord> archive;
  std::vector<uint8_t> pool(42);
  std::iota(pool.begin(), pool.end(), 1);
  for (int i = 0; i < count; ++i) {
    if (rng() % 97 == 0) {  // now and then a draw whose numbers are not held
      archive.push_back(DrawRecord{});
      continue;
    }
    // Shuffling all 42 numbers and taking the first six gives distinct numbers without any retry;
    // they are then sorted into ascending order.
    std::shuffle(pool.begin(), pool.end(), rng);
    std::array<uint8_t, 6> n;
    std::copy_n(pool.begin(), 6, n.begin());
    std::sort(n.begin(), n.end());
    archive.push_back(Draw(n));
  }
  return archive;
}

// The 0 at the front lets the period codes 1 to 5 serve as indexes directly. Code 6 is the whole
// history and so grows with each appended draw.
int PeriodLength(const DrawHistory& h, int code) {
  const int lengths[] = {0, 208, 104, 52, 26, 12};
  return code == 6 ? h.DrawCount() : lengths[code];
}

// An empty open_gap means that the newest draw holds the number, which is different from a gap of
// 0.
struct Expected {
  std::array<int, 100> histogram{};
  std::optional<int> open_gap;
};

// From the list of the draws that hold the number: each gap is the distance
// to the previous such draw less one (from the start for the first).
Expected BruteForce(const DrawHistory& h, int number, int code) {
  std::vector<int> drawn;
  for (int i = 0; i < h.DrawCount(); ++i) {
    const auto& n = h.Archive(i).numbers;
    if (std::find(n.begin(), n.end(), number) != n.end()) drawn.push_back(i);
  }
  Expected e;
  // Goes below zero when the history is shorter than the period; every drawing then counts as
  // inside it.
  const int period_start = h.DrawCount() - PeriodLength(h, code);
  for (size_t j = 0; j < drawn.size(); ++j) {
    // The -1 stands for a drawing just before the history, so the first gap equals the index of
    // the first drawing: 0 for a number in the very first draw, 10 for one first seen at index 10.
    const int previous = j == 0 ? -1 : drawn[j - 1];
    const int gap = drawn[j] - previous - 1;
    // What decides is where the gap ends, not where it starts: a gap that began before the period
    // is counted at its full length if its closing draw lies inside.
    if (drawn[j] >= period_start) ++e.histogram[gap >= 99 ? 99 : gap];
  }
  // For a number never drawn the -1 makes the open gap the whole history: 300 - 1 + 1 = 300. The
  // open gap goes into the histogram for every period, even if it is longer than the period.
  const int last_drawn = drawn.empty() ? -1 : drawn.back();
  if (last_drawn != h.DrawCount() - 1) {
    e.open_gap = h.DrawCount() - 1 - last_drawn;
    ++e.histogram[*e.open_gap >= 99 ? 99 : *e.open_gap];
  }
  return e;
}

// Covers all 252 pairs of number and period. ASSERT leaves just this helper, not the calling test,
// so a check placed after the call would still run.
void ExpectMatchesBruteForce(const DrawHistory& h) {
  for (int code = 1; code <= 6; ++code) {
    for (int number = 1; number <= 42; ++number) {
      const SkippingFigures f = ComputeSkippingFigures(h, number, code);
      const Expected e = BruteForce(h, number, code);
      ASSERT_EQ(f.SkipHistogram, e.histogram) << "number " << number << " period " << code;
      ASSERT_EQ(f.open_gap, e.open_gap) << "number " << number << " period " << code;
      ASSERT_EQ(f.period_draws, PeriodLength(h, code));
    }
  }
}

TEST(SkippingFigures, MatchBruteForceOnTheBuiltInHistory) {
  ExpectMatchesBruteForce(DrawHistory::BuiltIn());
}

TEST(SkippingFigures, MatchBruteForceOnARandomLongHistory) {
  ExpectMatchesBruteForce(DrawHistory::FromArchive(RandomArchive(3000, 7)));
}

TEST(SkippingFigures, AllDrawsIncludeAppendedDraws) {
  DrawHistory h = DrawHistory::BuiltIn();
  // Puts 7 into the newest draw, which moves the end of every period by one and closes the gap
  // that was open for that number.
  h.Append(Draw({7, 9, 11, 13, 15, 17}));
  const SkippingFigures f = ComputeSkippingFigures(h, 7, 6);
  EXPECT_EQ(f.period_draws, 1381);
  EXPECT_EQ(f.draw_count_text, "1381");
  EXPECT_FALSE(f.open_gap.has_value());  // 7 is in the newest draw now
  ExpectMatchesBruteForce(h);
}

TEST(SkippingFigures, NumberInTheNewestDrawHasNoOpenGap) {
  const DrawHistory h = DrawHistory::FromArchive(SevenAt(300, {10, 250, 299}));
  // The drawing at 10 lies before the period, so its own gap is not counted, yet it still marks
  // where the next one starts: 250 - 10 - 1 = 239 and 299 - 250 - 1 = 48.
  const SkippingFigures f = ComputeSkippingFigures(h, 7, 1);
  EXPECT_FALSE(f.open_gap.has_value());
  // 250 and 299 are in the last 208 draws (92..299): gaps 239 and 48.
  std::array<int, 100> want{};
  want[99] = 1;
  want[48] = 1;
  EXPECT_EQ(f.SkipHistogram, want);
}

TEST(SkippingFigures, NumberNotDrawnInThePeriodShowsOnlyTheOpenGap) {
  struct Case {
    int code;
    std::vector<int> drawn;
    int open_gap;
    int cell;
  } const cases[] = {
      {5, {280}, 19, 19},      // the last 12 draws are 288..299
      {4, {273}, 26, 26},      // just before the last 26 (274..299)
      {1, {10, 40}, 259, 99},  // long open gap: the last cell
      {3, {}, 300, 99},        // never drawn at all
  };
  // With 300 draws the open gap is 299 less the last index: 299 - 280 = 19 and 299 - 40 = 259. The
  // figure keeps its true length while its histogram entry goes to cell 99, so the two are checked
  // apart.
  for (const Case& c : cases) {
    const DrawHistory h = DrawHistory::FromArchive(SevenAt(300, c.drawn));
    const SkippingFigures f = ComputeSkippingFigures(h, 7, c.code);
    std::array<int, 100> want{};
    want[c.cell] = 1;
    EXPECT_EQ(f.SkipHistogram, want) << "period " << c.code;
    EXPECT_EQ(f.open_gap, c.open_gap) << "period " << c.code;
  }
}

TEST(SkippingFigures, GapsOf99AndLongerShareTheLastCell) {
  // Gaps 0 (the very first draw), 97, 98, 99 and 150; then 11 open draws.
  const DrawHistory h = DrawHistory::FromArchive(SevenAt(460, {0, 98, 197, 297, 448}));
  // The gaps follow from the indexes: 98 - 0 - 1 = 97, 197 - 98 - 1 = 98, 297 - 197 - 1 = 99, 448
  // - 297 - 1 = 150. Cell 98 must stay separate from 99, the first length that shares the last
  // cell.
  const SkippingFigures f = ComputeSkippingFigures(h, 7, 6);
  std::array<int, 100> want{};
  want[0] = 1;
  want[97] = 1;
  want[98] = 1;
  want[99] = 2;  // 99 and 150
  want[11] = 1;  // open: draws 449..459
  EXPECT_EQ(f.SkipHistogram, want);
  EXPECT_EQ(f.open_gap, 11);
}

TEST(SkippingFigures, FirstGapReachesBackBeforeThePeriod) {
  // 7 at 50 and 290: the drawing at 290 is in the last 12 draws (288..299)
  // and its gap runs back to 51.
  const DrawHistory h = DrawHistory::FromArchive(SevenAt(300, {50, 290}));
  // The drawing at 50 ends a gap outside the period and adds nothing; the one at 290 adds 290 - 50
  // - 1 = 239 although the period is just 12 draws long.
  const SkippingFigures f = ComputeSkippingFigures(h, 7, 5);
  std::array<int, 100> want{};
  want[99] = 1;  // 239
  want[9] = 1;   // open: 291..299
  EXPECT_EQ(f.SkipHistogram, want);
}

TEST(SkippingFigures, LateNumbersStartWithALongGapInTheLastCell) {
  const DrawHistory h = DrawHistory::BuiltIn();
  for (int number = 37; number <= 42; ++number) {
    int first = 0;
    while (!h.Archive(first).Contains(number)) ++first;
    // The index of the first drawing is also the length of the first gap, so 99 or more puts it in
    // the last cell.
    ASSERT_GE(first, 99) << number;
    // That first gap lies long before the last two years, so only the
    // all-draws table counts it, in the last cell.
    const SkippingFigures all = ComputeSkippingFigures(h, number, 6);
    const SkippingFigures recent = ComputeSkippingFigures(h, number, 1);
    // Every long gap of the recent period is in the all-draws table too, so the latter has to hold
    // at least one more. It may hold more still, hence no equality.
    EXPECT_GE(all.SkipHistogram[99], recent.SkipHistogram[99] + 1) << number;
  }
}

TEST(SkippingFigures, HeaderTextsPerPeriod) {
  const DrawHistory h = DrawHistory::BuiltIn();
  struct Case {
    int code;
    std::string label;
    size_t length;
    std::string count;
  } const cases[] = {
      {1, "  Past 2 Years - 208 draws     ", 31, ""},
      {2, "     Past Year - 104 draws       ", 33, ""},
      {3, "  Past 6 Months - 52 draws     ", 31, ""},
      {4, "  Past 3 Months - 26 draws     ", 31, ""},
      {5, "  Past 6 Weeks - 12 draws      ", 31, ""},
      {6, "  Draws since May 7, 1983", 25, "1380"},
  };
  for (const Case& c : cases) {
    const SkippingFigures f = ComputeSkippingFigures(h, 1, c.code);
    EXPECT_EQ(f.period_label, c.label);
    // The padding is part of the label: the paint tests below rely on labels of different lengths
    // covering one another.
    EXPECT_EQ(f.period_label.size(), c.length) << c.code;
    EXPECT_EQ(f.draw_count_text, c.count) << c.code;
  }
}

// --- Paint ---------------------------------------------------------------

bool AnyPixel(const Surface& s, Rect r, Color c) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (s.At(x, y) == c) return true;
  return false;
}

// Like AnyPixel it leaves out the right and bottom edge of the rectangle, as widths and heights
// are meant here. An empty rectangle gives true.
bool AllPixels(const Surface& s, Rect r, Color c) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (s.At(x, y) != c) return false;
  return true;
}

// The tens of the counter choose the row and the ones the column: 37 is row 3, column 7, at x = 40
// * 7 + 147 = 427 and y = 30 * 3 + 70 = 160. The size is that of three characters, each 6 pixels
// wide.
Rect Cell(int counter) {
  const int row = counter / 10, column = counter % 10;
  return Rect::FromSize(40 * column + 147, 30 * row + 70, 18, 13);
}

// Starts from real figures so that the label, count text and number fit the period, then replaces
// the histogram alone. The given counts need not agree with any history, and the open gap stays as
// computed.
SkippingFigures FiguresWith(std::vector<std::pair<int, int>> counts, int code = 1) {
  SkippingFigures f = ComputeSkippingFigures(DrawHistory::BuiltIn(), 7, code);
  f.SkipHistogram.fill(0);
  for (auto [counter, value] : counts) f.SkipHistogram[counter] = value;
  return f;
}

TEST(SkippingPaint, GridLinesStandWhereTheTableSaysAndCellsStayClear) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintSkippingGrid(c);
  EXPECT_EQ(s.At(1, 200), chart_colors::kFrame);
  EXPECT_EQ(s.At(98, 200), kTableEdges);  // width 5
  EXPECT_EQ(s.At(100, 200), kTableEdges);
  EXPECT_EQ(s.At(138, 200), kTableEdges);
  EXPECT_EQ(s.At(300, 62), kTableEdges);
  EXPECT_EQ(s.At(300, 363), kTableEdges);
  EXPECT_EQ(s.At(179, 200), kInnerLines);  // width 2
  EXPECT_EQ(s.At(180, 200), kInnerLines);
  EXPECT_EQ(s.At(300, 93), kInnerLines);
  EXPECT_EQ(s.At(300, 94), kInnerLines);
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(500, 7, 6 * 14, 13), kTestedNumberCaption));
  // The cells have to be plain background after the grid alone; otherwise the later checks for
  // counts that vanish could not tell a leftover from a line.
  for (int counter = 0; counter < 100; ++counter) {
    ASSERT_TRUE(AllPixels(s, Cell(counter), chart_colors::kBackground)) << counter;
  }
}

TEST(SkippingPaint, CountsAppearInTheirCellsAndVanishWhenTheyDropToZero) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintSkippingGrid(c);
  PaintSkippingTable(c, FiguresWith({{0, 123}, {37, 5}, {99, 12}}));
  EXPECT_TRUE(AnyPixel(s, Cell(0), kCounts));
  EXPECT_TRUE(AnyPixel(s, Cell(37), kCounts));
  EXPECT_TRUE(AnyPixel(s, Cell(99), kCounts));
  EXPECT_FALSE(AnyPixel(s, Cell(1), kCounts));
  // Right-aligned in three characters: a one-digit count leaves the first two blank.
  EXPECT_FALSE(AnyPixel(s, Rect::FromSize(40 * 7 + 147, 30 * 3 + 70, 12, 13), kCounts));

  // A second table goes over the first without a new grid, as in the open window. Cells 0 and 99
  // drop to zero and have to be wiped, not just skipped.
  PaintSkippingTable(c, FiguresWith({{37, 1}}));
  EXPECT_TRUE(AllPixels(s, Cell(0), chart_colors::kBackground));
  EXPECT_TRUE(AllPixels(s, Cell(99), chart_colors::kBackground));
  EXPECT_TRUE(AnyPixel(s, Cell(37), kCounts));
}

TEST(SkippingPaint, DrawCountOfAllDrawsIsClearedByTheNextPeriod) {
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintSkippingGrid(c);
  const Rect count_field = Rect::FromSize(200, 7, 40, 13);
  PaintSkippingTable(c, FiguresWith({}, 6));
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(200, 7, 24, 13), kDrawCount));
  // Starts at 252, not 240, and spans 23 characters, not 25, because the all-draws label begins
  // with two spaces.
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(252, 7, 6 * 23, 13), kPeriodLabel));
  PaintSkippingTable(c, FiguresWith({}, 2));
  EXPECT_FALSE(AnyPixel(s, count_field, kDrawCount));
  EXPECT_FALSE(AnyPixel(s, count_field, kPeriodLabel));  // label starts with spaces
  // The tested number, yellow, in the first two of its four characters.
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(610, 7, 12, 13), kTestedNumber));
  EXPECT_FALSE(AnyPixel(s, Rect::FromSize(610, 7, 6, 13), kTestedNumber));  // " 7"
}

TEST(SkippingPaint, TheShorterAllDrawsLabelLeavesNothingOfALongerOne) {
  for (int before = 1; before <= 5; ++before) {
    Surface s(638, 440);
    Canvas c(s, s.Bounds());
    PaintSkippingGrid(c);
    PaintSkippingTable(c, FiguresWith({}, before));
    // The area checked is the eight characters by which the longest label, with 33, outruns this
    // one with 25: x from 390 up to 438.
    PaintSkippingTable(c, FiguresWith({}, 6));
    // "  Draws since May 7, 1983" ends at x = 240 + 25 * 6.
    EXPECT_FALSE(AnyPixel(s, Rect{390, 7, 240 + 33 * 6, 20}, kPeriodLabel)) << before;
  }
}

// --- The window on the desktop ---------------------------------------------

class SkippingWindowTest : public ::testing::Test {
 protected:
  // Opens the window with the main window's button and lets it paint before its pointer is taken,
  // so each test begins with a finished picture.
  SkippingWindowTest() {
    desktop_.PressButton(app_.main_window(), 1008);
    desktop_.Update();
    window_ = desktop_.TopWindow();
  }

  // The client area as a paint from nothing would leave it.
  void ExpectFreshPicture() {
    // Paints the grid first and the table over it, with figures computed anew from the current
    // history and state, then compares every pixel. Stale content anywhere in the client area
    // therefore fails, not just in the cells.
    Surface fresh(window_->client_width(), window_->client_height());
    Canvas c(fresh, fresh.Bounds());
    PaintSkippingGrid(c);
    PaintSkippingTable(
        c, ComputeSkippingFigures(history_, app_.state().TestedNumber, app_.state().TimePeriod));
    ASSERT_EQ(window_->client_surface().pixels(), fresh.pixels())
        << "number " << app_.state().TestedNumber << " period " << app_.state().TimePeriod;
  }

  // Has to be declared before the references below: members are initialized in the order of
  // declaration, and each reference binds to a part of this fixture.
  testing::SystemFixture fixture_;
  Desktop& desktop_ = fixture_.desktop;
  DrawHistory& history_ = fixture_.history;
  App& app_ = fixture_.app;
  Window* window_ = nullptr;
};

TEST_F(SkippingWindowTest, EveryChangeRedrawsTheTableToTheSamePictureAsAFullPaint) {
  EXPECT_EQ(app_.state().WindowState, 9);
  EXPECT_EQ(app_.state().TimePeriod, 1);
  ExpectFreshPicture();
  // Each change is drawn by the time the command returns, before any paint.
  desktop_.PressButton(window_, cmd::kNumberDown);  // 1 -> 42
  EXPECT_EQ(app_.state().TestedNumber, 42);
  ExpectFreshPicture();
  ASSERT_TRUE(desktop_.ChooseMenuCommand(window_, 106));  // all draws: 1380 in yellow
  ExpectFreshPicture();
  ASSERT_TRUE(desktop_.ChooseMenuCommand(window_, 615));
  ExpectFreshPicture();
  ASSERT_TRUE(desktop_.ChooseMenuCommand(window_, 102));  // clears the count field
  ExpectFreshPicture();
  desktop_.PressButton(window_, cmd::kNumberUp);
  ExpectFreshPicture();
  ASSERT_TRUE(desktop_.ChooseMenuCommand(window_, 105));
  ExpectFreshPicture();
  // Lets any paint still waiting run, and the picture must come out the same; up to here the
  // in-place redraws stood alone.
  desktop_.Update();
  ExpectFreshPicture();
}

TEST_F(SkippingWindowTest, DrawsEnteredUnderTheOpenWindowShowInItsNextPaint) {
  ASSERT_TRUE(desktop_.ChooseMenuCommand(window_, 106));  // all draws
  desktop_.Update();
  const int number = app_.state().TestedNumber;
  // The same number three times running: gaps of 0 that were not there.
  std::array<uint8_t, 6> with_number = {static_cast<uint8_t>(number), 36, 37, 38, 39, 40};
  // Keeps the record in ascending order whatever the tested number is. A number from 36 to 40
  // would appear twice in the draw.
  std::sort(with_number.begin(), with_number.end());
  for (int i = 0; i < 3; ++i) history_.Append(Draw(with_number));
  // The history is changed behind the window's back, so the whole client area is marked for
  // painting by hand before the update.
  desktop_.InvalidateRect(window_, window_->client_surface().Bounds(), Erase::kYes);
  desktop_.Update();
  ExpectFreshPicture();
  // Takes the tested number out of the newest draw again: the last gap of 0 goes away and an open
  // gap of 1 appears, so the paint has to follow a corrected draw as well as an added one.
  history_.Correct(history_.LastDrawIndex(), DrawRecord{{30, 31, 32, 33, 34, 35}});
  desktop_.InvalidateRect(window_, window_->client_surface().Bounds(), Erase::kYes);
  desktop_.Update();
  ExpectFreshPicture();
}

}  // namespace
}  // namespace zentavo
