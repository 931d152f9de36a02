/*
 * Tests the chart that shows the last 208 draws as columns of short strokes, with one chosen
 * number in yellow. One geometry runs through it all: column k stands at x = 3k + 5, and number v
 * owns the eight pixel rows from 8v + 16, of which the lower six carry its stroke. The same bands
 * turn a press into a number. The tests go from the press arithmetic through the figures and the
 * painted surface to the window itself, where a press changes the tested number in the application
 * state and redraws the strokes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analyses/chart_colors.h"
#include "analyses/patterns_figures.h"
#include "analyses/patterns_paint.h"
#include "analyses/patterns_window.h"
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

using namespace chart_colors::patterns;

TEST(PatternsPress, BandsMapToNumbers) {
  // The cases sit on the edges: 24 and 359 are the first and last rows accepted. Between them the
  // number is (y - 16) / 8 rounded down, so 31 gives 15 / 8 = 1 and 32 gives 16 / 8 = 2.
  struct Case {
    int y;
    bool accepted;
    int number;
  } const cases[] = {
      {-5, false, 0},  {0, false, 0},   {23, false, 0},  {24, true, 1},
      {31, true, 1},   {32, true, 2},   {200, true, 23}, {352, true, 42},
      {359, true, 42}, {360, false, 0}, {439, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PatternsPressAccepted(c.y), c.accepted) << c.y;
    // The number is asked for only when the press was accepted; for a refused y no result is laid
    // down.
    if (c.accepted) {
      EXPECT_EQ(PatternsNumberAt(c.y), c.number) << c.y;
    }
  }
}

TEST(PatternsPress, EveryAcceptedPressLiesInTheBandOfItsNumber) {
  // The 336 rows from 24 to 359 make 42 bands of 8, one for each number.
  for (int y = 24; y < 360; ++y) {
    const int v = PatternsNumberAt(y);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 42);
    ASSERT_GE(y, 8 * v + 16) << y;
    ASSERT_LE(y, 8 * v + 23) << y;
  }
}

// 300 draws that run through the numbers, with one missing draw in the
// working copy.
std::vector<DrawRecord> Archive() {
  std::vector<DrawRecord> archive;
  for (int i = 0; i < 300; ++i) {
    DrawRecord r;
    // Six steps of 7 around a circle of 42 give six different numbers. For i = 7 they come out as
    // 8, 15, 22, 29, 36, 1, hence the sort: the paint test compares them with rows read from the
    // top down.
    for (int j = 0; j < 6; ++j) r.numbers[j] = static_cast<uint8_t>((i + 7 * j) % 42 + 1);
    std::sort(r.numbers.begin(), r.numbers.end());
    archive.push_back(r);
  }
  // The working copy leaves out the first 92 draws, so index 250 lies inside it and the gap shows
  // on the chart.
  archive[250] = DrawRecord{};
  return archive;
}

TEST(PatternsFigures, ColumnsAreTheLast208DrawsOldestFirst) {
  const std::vector<DrawRecord> archive = Archive();
  const PatternsFigures f = ComputePatternsFigures(DrawHistory::FromArchive(archive));
  for (int k = 1; k <= 208; ++k) {
    // Column 1 is archive index 92 and column 208 is index 299.
    const DrawRecord& want = archive[300 - 208 + k - 1];
    for (int j = 0; j < 6; ++j) ASSERT_EQ(f.columns[k - 1][j], want.numbers[j]) << k;
  }
}

// The rows 0..42 whose stroke band is lit in column x, checking on the way
// that every pixel between bands stays light grey. Row 0 is checked from its
// stroke down only: the labels at y = 5 end at 17.
std::vector<int> StrokeRows(const Surface& s, int x, Color* colour_of_row) {
  std::vector<int> rows;
  for (int v = 0; v <= 42; ++v) {
    // One pixel decides whether the band is lit: 8v + 18 is the top row of the stroke, and the
    // rest of the band must then agree with it.
    const Color top = s.At(x, 8 * v + 18);
    if (top == chart_colors::kBackground) {
      for (int y = v == 0 ? 18 : 8 * v + 16; y <= 8 * v + 23; ++y) {
        EXPECT_EQ(s.At(x, y), chart_colors::kBackground) << x << "," << y;
      }
      continue;
    }
    for (int y = 8 * v + 18; y <= 8 * v + 23; ++y) EXPECT_EQ(s.At(x, y), top) << x << "," << y;
    if (v > 0) {
      EXPECT_EQ(s.At(x, 8 * v + 16), chart_colors::kBackground);
      EXPECT_EQ(s.At(x, 8 * v + 17), chart_colors::kBackground);
    }
    // Filled in for lit rows only, so a caller may read just the entries named in the returned
    // list. The array needs 43 slots, as row 0 counts too.
    colour_of_row[v] = top;
    rows.push_back(v);
  }
  return rows;
}

TEST(PatternsPaint, EachHeldColumnHasSixStrokesAndTheIndicatedNumberIsYellow) {
  const std::vector<DrawRecord> archive = Archive();
  const PatternsFigures f = ComputePatternsFigures(DrawHistory::FromArchive(archive));
  const int tested = 17;
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintPatternsFrame(c);
  PaintPatternStrokes(c, f, tested);
  // Archive index 250 becomes column 250 - 92 + 1 = 159.
  const int missing_column = 250 - (300 - 208) + 1;
  for (int k = 1; k <= 208; ++k) {
    const int x = 3 * k + 5;
    Color colour[43];
    const std::vector<int> rows = StrokeRows(s, x, colour);
    if (k == missing_column) {
      // A missing draw holds six zeros, so its strokes all fall on row 0, above the band of number
      // 1.
      ASSERT_EQ(rows, std::vector<int>{0});
      EXPECT_EQ(colour[0], kStrokes);
      continue;
    }
    const auto& held = archive[300 - 208 + k - 1].numbers;
    ASSERT_EQ(rows, std::vector<int>(held.begin(), held.end())) << "column " << k;
    for (int v : rows) EXPECT_EQ(colour[v], v == tested ? kTestedNumberStrokes : kStrokes);
    // One pixel wide: the columns between stay clear.
    EXPECT_EQ(s.At(x + 1, 8 * rows[0] + 20), chart_colors::kBackground);
    EXPECT_EQ(s.At(x + 2, 8 * rows[0] + 20), chart_colors::kBackground);
  }
}

TEST(PatternsPaint, ANewIndicatedNumberRepaintsOverTheOldStrokes) {
  const std::vector<DrawRecord> archive = Archive();
  const PatternsFigures f = ComputePatternsFigures(DrawHistory::FromArchive(archive));
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  // Numbers 1 and 42 never share a draw here: the numbers of one draw leave the same remainder by
  // 7, and these two leave 1 and 0. Yellow in row 1 after the second call could only be left over
  // from the first.
  PaintPatternStrokes(c, f, 1);
  PaintPatternStrokes(c, f, 42);
  int yellow_rows_1 = 0, yellow_rows_42 = 0;
  for (int k = 1; k <= 208; ++k) {
    if (s.At(3 * k + 5, 8 * 1 + 18) == kTestedNumberStrokes) ++yellow_rows_1;
    if (s.At(3 * k + 5, 8 * 42 + 18) == kTestedNumberStrokes) ++yellow_rows_42;
  }
  EXPECT_EQ(yellow_rows_1, 0);
  EXPECT_GT(yellow_rows_42, 0);
}

// The right and bottom edges of r are exclusive, so rectangles that touch do not see each other's
// pixels.
bool AnyPixel(const Surface& s, Rect r, Color c) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (s.At(x, y) == c) return true;
  return false;
}

TEST(PatternsPaint, FrameTicksAndIndicatedNumberField) {
  const PatternsFigures f = ComputePatternsFigures(DrawHistory::FromArchive(Archive()));
  Surface s(638, 440);
  Canvas c(s, s.Bounds());
  PaintPatternsFrame(c);
  PaintPatternStrokes(c, f, 1);
  EXPECT_EQ(s.At(1, 200), kFrame);
  EXPECT_EQ(s.At(636, 200), kFrame);
  // Columns 1 and 208 stand at these two x positions.
  for (int x : {8, 629}) {
    EXPECT_EQ(s.At(x, 363), kColumnTicks);
    EXPECT_EQ(s.At(x, 368), kColumnTicks);
    EXPECT_EQ(s.At(x, 369), chart_colors::kBackground);
    EXPECT_EQ(s.At(x + 1, 365), chart_colors::kBackground);
  }
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(480, 5, 17 * 6, 13), kNumberCaption));
  // " 1 ": only the middle character is inked.
  EXPECT_FALSE(AnyPixel(s, Rect::FromSize(604, 5, 6, 13), kTestedNumber));
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(610, 5, 6, 13), kTestedNumber));
  EXPECT_FALSE(AnyPixel(s, Rect::FromSize(616, 5, 6, 13), kTestedNumber));
  // "17 " written over it: two digits from the left.
  PaintPatternStrokes(c, f, 17);
  EXPECT_TRUE(AnyPixel(s, Rect::FromSize(604, 5, 6, 13), kTestedNumber));
  EXPECT_FALSE(AnyPixel(s, Rect::FromSize(616, 5, 6, 13), kTestedNumber));
}

// --- The window on the desktop ---------------------------------------------

class PatternsWindowTest : public ::testing::Test {
 protected:
  PatternsWindowTest() {
    desktop_.PressButton(app_.main_window(), 1005);
    desktop_.Update();
    window_ = desktop_.TopWindow();
  }

  // Takes client coordinates and adds the corner of the client area, since the desktop works in
  // its own. No Update follows, so a caller sees what the press did by itself.
  void PressAt(int x, int y) {
    const Rect client = window_->client_rect();
    desktop_.MouseDown({client.left + x, client.top + y}, MouseButton::kLeft);
    desktop_.MouseUp({client.left + x, client.top + y}, MouseButton::kLeft);
  }

  // The cast holds only while window_ is the patterns window that the constructor opened.
  PatternsWindow& Patterns() { return *static_cast<PatternsWindow*>(window_->client()); }

  // Every stroke of the client area is yellow exactly where number's are.
  void ExpectIndicated(int number) {
    const Surface& s = window_->client_surface();
    for (int k = 1; k <= 208; ++k) {
      // WorkingCopy counts from 1, as the columns do. Row 8v + 20 lies inside the stroke from 8v +
      // 18 to 8v + 23, for the zeros of a missing draw as well.
      for (int v : history_.WorkingCopy(k).numbers) {
        ASSERT_EQ(s.At(3 * k + 5, 8 * v + 20), v == number ? kTestedNumberStrokes : kStrokes)
            << "column " << k << " number " << v;
      }
    }
  }

  // fixture_ must be declared before the three references, which bind to its members while the
  // test object is being built.
  testing::SystemFixture fixture_;
  Desktop& desktop_ = fixture_.desktop;
  DrawHistory& history_ = fixture_.history;
  App& app_ = fixture_.app;
  Window* window_ = nullptr;
};

TEST_F(PatternsWindowTest, OpensOnTheStartNumberWithNoPressPending) {
  EXPECT_EQ(app_.state().WindowState, 6);
  EXPECT_EQ(app_.state().TimePeriod, 1);
  EXPECT_EQ(Patterns().PatternsClickY, -1);
  ExpectIndicated(1);
}

TEST_F(PatternsWindowTest, PressesIndicateTheNumberOfTheirBandAtOnce) {
  // The x values 5 and 636 lie outside the columns, which run from 8 to 629: only the height of a
  // press counts.
  struct Case {
    int x, y, number;  // 0: the press changes nothing
  } const cases[] = {
      {300, 23, 0}, {300, 24, 1},   {300, 31, 1},  {300, 32, 2},
      {5, 359, 42}, {636, 200, 23}, {300, 360, 0}, {300, 2, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from 9, repainted, so a refused press has a known number to leave standing
    // and yellow from the case before can't pass for a result.
    app_.state().TestedNumber = 9;
    desktop_.Update();
    app_.RefreshChart(window_);
    desktop_.Update();
    PressAt(c.x, c.y);
    const int want = c.number == 0 ? 9 : c.number;
    // Drawn by the internal command itself, before any paint.
    EXPECT_EQ(app_.state().TestedNumber, want) << "y " << c.y;
    EXPECT_EQ(Patterns().PatternsClickY, -1) << "y " << c.y;
    ExpectIndicated(want);
    // A later paint applies nothing more.
    app_.RefreshChart(window_);
    desktop_.Update();
    EXPECT_EQ(app_.state().TestedNumber, want) << "y " << c.y;
    ExpectIndicated(want);
  }
}

TEST_F(PatternsWindowTest, ANumberChosenHereIsTestedByTheNextWindow) {
  // y = 156 falls in the band 152 to 159, which belongs to 17.
  PressAt(300, 8 * 17 + 20);
  desktop_.PressButton(window_, cmd::kExit);
  desktop_.Update();
  EXPECT_EQ(app_.state().WindowState, 0);
  EXPECT_EQ(app_.state().TestedNumber, 17);
}

}  // namespace
}  // namespace zentavo
