// The data entry window: the press-to-number arithmetic, the slot logic, the
// pixels of its paint and, through the headless desktop, saving a draw with
// a store that holds or fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dateselect/data_entry_figures.h"
#include "dateselect/data_entry_message.h"
#include "dateselect/data_entry_paint.h"
#include "dateselect/data_entry_save.h"
#include "dateselect/data_entry_window.h"
#include "dateselect/date_window_colors.h"
#include "history/draw_store.h"
#include "recording_store.h"
#include "shell/app.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/window_states.h"
#include "stored_system_fixture.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

using namespace date_window_colors::data_entry;
using testing::RecordingStore;

// Takes plain ints so that callers need no casts to uint8_t. The numbers are stored as given,
// without sorting, so callers list them in ascending order where a saved or held draw is meant.
DrawRecord Record(int a, int b, int c, int d, int e, int f) {
  DrawRecord r;
  r.numbers = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
               static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
  return r;
}

EntrySlots Slots(int a, int b, int c, int d, int e, int f) {
  return Record(a, b, c, d, e, f).numbers;
}

// --- Presses and numbers --------------------------------------------------

// The column and row ranges of accepted presses, as a table of x and y
// bounds rather than as the division.
int ColumnOfX(int x) {
  // The first column takes 56 pixels, 43 to 98, the next ones 41 each. Column 6 starts at 304,
  // right of the grid, and holds no number. The search goes from the highest start down, so the
  // first match is the right column.
  const int first_x[] = {43, 99, 140, 181, 222, 263, 304};
  for (int c = 6; c >= 0; --c)
    if (x >= first_x[c]) return c;
  return -1;
}
int RowOfY(int y) {
  // The first row takes 36 pixels, 143 to 178, and the next ones 39 each; the filter ends the last
  // row at 410.
  const int first_y[] = {143, 179, 218, 257, 296, 335, 374};
  for (int r = 6; r >= 0; --r)
    if (y >= first_y[r]) return r;
  return -1;
}

TEST(DataEntryPress, EveryAcceptedPressMapsToTheCellOfTheRangeTable) {
  for (int x = 43; x <= 323; ++x) {
    for (int y = 143; y <= 410; ++y) {
      ASSERT_TRUE(EntryPressAccepted({x, y})) << x << "," << y;
      const int column = ColumnOfX(x);
      // Numbers run down the columns, seven to each. A press at (140, 218) is in column 2 and row
      // 2 and gives 7 * 2 + 2 + 1 = 17. Column 6 gives 0, which toggles nothing.
      const int expected = column == 6 ? 0 : 7 * column + RowOfY(y) + 1;
      ASSERT_EQ(EntryNumberAt(x, y), expected) << x << "," << y;
    }
  }
}

TEST(DataEntryPress, FilterEdgesAndTelltalePresses) {
  struct Case {
    Point p;
    bool accepted;
    int number;
  };
  const Case cases[] = {
      {{50, 160}, true, 1},   // left of the first cell's frame, still number 1
      {{310, 160}, true, 0},  // right of the grid: passed on, toggles nothing
      {{42, 160}, false, 0},  {{43, 160}, true, 1},  {{323, 160}, true, 0},  {{324, 160}, false, 0},
      {{100, 142}, false, 0}, {{100, 143}, true, 8}, {{100, 410}, true, 14}, {{100, 411}, false, 0},
      {{303, 410}, true, 42}, {{98, 178}, true, 1},  {{99, 179}, true, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryPressAccepted(c.p), c.accepted) << c.p.x << "," << c.p.y;
    // The number is looked up only for accepted presses; the 0 in the rejected rows of the table
    // is never compared.
    if (c.accepted) {
      EXPECT_EQ(EntryNumberAt(c.p.x, c.p.y), c.number) << c.p.x << "," << c.p.y;
    }
  }
  // The paint's own redraw, with ClickX 1000, hits no cell whatever ClickY.
  for (int y : {0, 142, 160, 411, 1000}) EXPECT_EQ(EntryNumberAt(1000, y), 0);
}

// --- The slots --------------------------------------------------------------

struct ToggleStep {
  int number;  // the pressed number, 0 for a press on no cell
  EntrySlots after;
  // The number this press took out, 0 when it added one or changed nothing. The paint receives it
  // together with the new slots.
  int deselected;
};

struct ToggleCase {
  const char* name;
  EntrySlots start;
  std::vector<ToggleStep> steps;
};

// The slots keep the chosen numbers ascending at the back and zeros in front, whatever the order
// of the presses. Taking 28 out of 19 20 28 29 30 36 moves 19 and 20 one place back and gives 0 19
// 20 29 30 36. When all six slots are taken, a new number is ignored, while a held one can still
// be taken out.
TEST(DataEntrySlots, PressSequences) {
  const EntrySlots empty{};
  const EntrySlots held = Slots(19, 20, 28, 29, 30, 36);
  const std::vector<ToggleCase> cases = {
      {"same number twice on the next draw",
       empty,
       {{5, Slots(0, 0, 0, 0, 0, 5), 0}, {5, empty, 5}}},
      {"six numbers entered from the top down end ascending",
       empty,
       {{42, Slots(0, 0, 0, 0, 0, 42), 0},
        {7, Slots(0, 0, 0, 0, 7, 42), 0},
        {36, Slots(0, 0, 0, 7, 36, 42), 0},
        {1, Slots(0, 0, 1, 7, 36, 42), 0},
        {8, Slots(0, 1, 7, 8, 36, 42), 0},
        {35, Slots(1, 7, 8, 35, 36, 42), 0}}},
      {"deselect then select another",
       held,
       {{28, Slots(0, 19, 20, 29, 30, 36), 28}, {3, Slots(3, 19, 20, 29, 30, 36), 0}}},
      {"a seventh number changes nothing", held, {{1, held, 0}, {42, held, 0}}},
      {"a press on no cell changes nothing", held, {{0, held, 0}}},
      {"deselecting every number empties the entry",
       held,
       {{36, Slots(0, 19, 20, 28, 29, 30), 36},
        {19, Slots(0, 0, 20, 28, 29, 30), 19},
        {29, Slots(0, 0, 0, 20, 28, 30), 29},
        {20, Slots(0, 0, 0, 0, 28, 30), 20},
        {30, Slots(0, 0, 0, 0, 0, 28), 30},
        {28, empty, 28}}},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EntrySlots slots = c.start;
    for (const ToggleStep& step : c.steps) {
      const EntryToggle t = ToggleEntrySlots(slots, step.number);
      EXPECT_EQ(t.slots, step.after) << "after pressing " << step.number;
      EXPECT_EQ(t.deselected, step.deselected) << "after pressing " << step.number;
      // Each step starts from the result of the one before, so a wrong step also shows in those
      // after it.
      slots = t.slots;
    }
  }
  EXPECT_FALSE(EntryComplete(Slots(0, 19, 20, 29, 30, 36)));
  EXPECT_TRUE(EntryComplete(held));
}

// --- Pixels of the paint ------------------------------------------------------

constexpr int kClientWidth = 638;
constexpr int kClientHeight = 440;

// Whether text stands at (x, y) in colour fg on light grey, judged against
// the same text put on a blank surface.
::testing::AssertionResult TextAt(const Surface& s, int x, int y, const std::string& text,
                                  Color fg) {
  Surface expected(kClientWidth, kClientHeight);
  Canvas c(expected, expected.Bounds());
  c.SetTextBackground(date_window_colors::kBackground);
  c.SetTextColor(fg);
  c.PutText(x, y, text);
  // Compares the whole box of 6 by 13 pixels per character, background included. Remains of an
  // older text inside the box therefore fail too, not only missing strokes.
  for (int py = y; py < y + 13; ++py) {
    for (int px = x; px < x + 6 * static_cast<int>(text.size()); ++px) {
      if (s.At(px, py) != expected.At(px, py)) {
        return ::testing::AssertionFailure() << "\"" << text << "\" differs at " << px << "," << py;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Both corners belong to the rectangle, so a single pixel is counted with x0 equal to x1 and y0
// equal to y1.
int CountColor(const Surface& s, int x0, int y0, int x1, int y1, Color c) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += s.At(x, y) == c;
  return n;
}

// A pixel on the top edge of number e's selection frame, and one on its
// grid cell's frame.
Point SelectionFramePixel(int e) { return {41 * ((e - 1) / 7) + 80, 39 * ((e - 1) % 7) + 146}; }
// The cell frame is five rows above the selection frame. For 17, in column 2 and row 2, the pixels
// are (162, 219) here and (162, 224) for the selection.
Point CellFramePixel(int e) { return {41 * ((e - 1) / 7) + 80, 39 * ((e - 1) % 7) + 141}; }

// Checks all 42 numbers, so a frame left behind fails as well as a missing one. The cell frames
// are checked too, because wiping a selection must not damage them. Zero slots match no number and
// need no special case.
void ExpectRedFramesExactlyOn(const Surface& s, const EntrySlots& slots) {
  for (int e = 1; e <= 42; ++e) {
    const bool chosen = std::find(slots.begin(), slots.end(), e) != slots.end();
    const Point p = SelectionFramePixel(e);
    EXPECT_EQ(s.At(p.x, p.y), chosen ? kSelection : date_window_colors::kBackground)
        << "number " << e;
    const Point q = CellFramePixel(e);
    EXPECT_EQ(s.At(q.x, q.y), kGridCells) << "cell of " << e;
  }
}

// Keeps one surface over several paints, so that each press is painted over what the earlier ones
// left, as in a window that is not erased.
struct PaintedEntry {
  Surface surface{kClientWidth, kClientHeight};
  void Paint(const EntrySlots& slots) {
    Canvas c(surface, surface.Bounds());
    PaintDataEntryFrame(c, "Wednesday February 26, 1997");
    // The first paint takes out no number, hence the 0 for the deselected one.
    PaintEntrySelection(c, EntryToggle{slots, 0});
  }
  void Press(EntrySlots* slots, int n) {
    Canvas c(surface, surface.Bounds());
    // The toggle is worked out from the slots before the press and painted with its deselected
    // number; only then are the caller's slots replaced for the next press.
    const EntryToggle t = ToggleEntrySlots(*slots, n);
    PaintEntrySelection(c, t);
    *slots = t.slots;
  }
};

TEST(DataEntryPaint, HeldDrawShowsItsNumbersFramedAndTheValidText) {
  PaintedEntry p;
  // One number from each of the six columns, so every column offset of the frames is used.
  const EntrySlots held = Slots(3, 9, 17, 22, 30, 41);
  p.Paint(held);
  ExpectRedFramesExactlyOn(p.surface, held);
  // The selection frame of 41 (column 5, row 5): pen 4 covers 67-1..67+2.
  EXPECT_EQ(p.surface.At(41 * 5 + 66, 39 * 5 + 160), kSelection);
  EXPECT_EQ(p.surface.At(41 * 5 + 69, 39 * 5 + 160), kSelection);
  EXPECT_EQ(p.surface.At(41 * 5 + 70, 39 * 5 + 160), colors::kLightGrey);
  EXPECT_TRUE(TextAt(p.surface, 51, 77, "  3 ", kSlotNumbers));
  EXPECT_TRUE(TextAt(p.surface, 291, 77, " 41 ", kSlotNumbers));
  EXPECT_TRUE(TextAt(p.surface, 62, 114, "    Data is VALID and CAN be Saved   ", kValidText));
  EXPECT_TRUE(TextAt(p.surface, 41, 7, "Enter New Data for:", kCaptions));
  EXPECT_TRUE(TextAt(p.surface, 80, 33, "Wednesday February 26, 1997", kDrawDate));
  EXPECT_TRUE(TextAt(p.surface, 41 * 5 + 72, 39 * 6 + 151, "42", kGridNumbers));
  EXPECT_TRUE(TextAt(p.surface, 72, 151, " 1", kGridNumbers));
  // Slot boxes and the instruction box are red outlines round light grey.
  EXPECT_EQ(p.surface.At(44, 85), kSlotBoxes);
  EXPECT_EQ(p.surface.At(82, 85), kSlotBoxes);
  EXPECT_EQ(p.surface.At(83, 85), colors::kLightGrey);
  EXPECT_EQ(p.surface.At(355, 290), kInstructionBox);
  EXPECT_EQ(p.surface.At(1, 200), date_window_colors::kFrame);
}

TEST(DataEntryPaint, NextDrawShowsZerosNoFrameAndTheInvalidText) {
  PaintedEntry p;
  p.Paint(EntrySlots{});
  ExpectRedFramesExactlyOn(p.surface, EntrySlots{});
  // The six slot texts start 48 pixels apart, from x = 51 to x = 291, and an empty slot shows its
  // 0.
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(TextAt(p.surface, 48 * i + 3, 77, "  0 ", kSlotNumbers));
  EXPECT_TRUE(TextAt(p.surface, 65, 114, "Data is INVALID and CAN'T be Saved", kInvalidText));
}

TEST(DataEntryPaint, TogglingMovesFramesAndEachMessageWipesTheOther) {
  PaintedEntry p;
  EntrySlots slots = Slots(19, 20, 28, 29, 30, 36);
  p.Paint(slots);
  // Taking 28 out moves 19 from the first slot to the second, so both slot texts must be painted
  // anew.
  p.Press(&slots, 28);
  ExpectRedFramesExactlyOn(p.surface, slots);
  EXPECT_TRUE(TextAt(p.surface, 51, 77, "  0 ", kSlotNumbers));
  EXPECT_TRUE(TextAt(p.surface, 99, 77, " 19 ", kSlotNumbers));
  EXPECT_TRUE(TextAt(p.surface, 65, 114, "Data is INVALID and CAN'T be Saved", kInvalidText));
  // The VALID text is the wider one: no blue of it may stay beside INVALID.
  EXPECT_EQ(CountColor(p.surface, 62, 114, 64, 126, kValidText), 0);
  p.Press(&slots, 2);
  ExpectRedFramesExactlyOn(p.surface, slots);
  EXPECT_TRUE(TextAt(p.surface, 51, 77, "  2 ", kSlotNumbers));
  EXPECT_TRUE(TextAt(p.surface, 62, 114, "    Data is VALID and CAN be Saved   ", kValidText));
}

TEST(EntryMessageDialog, HoldsTheWholeTextAndAnOkButton) {
  // The 200 letters in a row imitate a long path without spaces, which forces the text over
  // several lines.
  const std::string text = "The draw could not be saved in /" + std::string(200, 'p') +
                           "/draws.journal: Permission denied. Nothing has been changed.";
  const DialogTemplate d = EntryMessageDialog(text);
  ASSERT_EQ(d.controls.size(), 2u);
  const DialogControl& message = d.controls[0];
  const DialogControl& ok = d.controls[1];
  EXPECT_EQ(message.kind, DialogControl::Kind::kText);
  EXPECT_EQ(message.text, text);
  EXPECT_EQ(ok.kind, DialogControl::Kind::kButton);
  // This is the id that the script step button:1 presses in the desktop tests below.
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(ok.text, "OK");
  // Every wrapped line fits the box, the button stands below it and the
  // dialog holds both and fits the screen.
  const int chars = message.box.Width() * kPixelsPerDialogUnit / 6;
  // Rounds up, so a last line that is only partly filled still counts: 250 characters at 100 to a
  // line need 3 lines.
  const int lines = (static_cast<int>(text.size()) + chars - 1) / chars;
  EXPECT_GE(message.box.Height() * kPixelsPerDialogUnit, lines * 13);
  EXPECT_GE(ok.box.top, message.box.bottom);
  EXPECT_LE(ok.box.bottom, d.height);
  EXPECT_LE(ok.box.right, d.width);
  EXPECT_LE(d.width * kPixelsPerDialogUnit, 640);
  EXPECT_LE(d.height * kPixelsPerDialogUnit, 460);
}

// --- Through the desktop ----------------------------------------------------

struct EntryFixture : testing::StoredSystemFixture {
  using StoredSystemFixture::StoredSystemFixture;

  // Opens the data entry window on working row 208, or on 209 with next.
  void OpenEntry(bool next) {
    // 1006 opens the select-date window, 1022 steps on to the next draw and 1020 opens the entry
    // for the row then selected.
    Do(next ? "button:1006 button:1022 button:1020" : "button:1006 button:1020");
  }
  void ClickNumber(int n) {
    // Clicks inside the cell of n. For 17 the point is (161, 236), well within column 2 and row 2
    // of the range tables above.
    Do("clientclick:" + std::to_string(41 * ((n - 1) / 7) + 79) + "," +
       std::to_string(39 * ((n - 1) % 7) + 158));
  }
  DataEntryWindow* entry() {
    Window* top = desktop.TopWindow();
    // Null means that no window is open or that another one is on top, which is how the tests see
    // that the entry has closed. An open dialog may also be the top window, so they dismiss it
    // before using the result.
    return top ? dynamic_cast<DataEntryWindow*>(top->client()) : nullptr;
  }
  // Shows whatever window is on top, which after a save is the select-date window. At least one
  // window must be open.
  const Surface& client() { return desktop.TopWindow()->client_surface(); }
};

TEST(DataEntryWindow, OpensOnTheNextDrawEmptyAndCannotSave) {
  EntryFixture f;
  f.OpenEntry(true);
  ASSERT_NE(f.entry(), nullptr);
  EXPECT_EQ(f.app.state().WindowState, 13);
  EXPECT_EQ(f.desktop.TopWindow()->title(), "Enter New Data");
  EXPECT_EQ(f.entry()->EntryNumbers, EntrySlots{});
  EXPECT_FALSE(f.entry()->EntryValid);
  ExpectRedFramesExactlyOn(f.client(), EntrySlots{});
  EXPECT_TRUE(TextAt(f.client(), 65, 114, "Data is INVALID and CAN'T be Saved", kInvalidText));
  EXPECT_TRUE(TextAt(f.client(), 80, 33, "Saturday March  1, 1997", kDrawDate));
  // The save command is sent although the entry is incomplete. It must end before the store is
  // called and leave the window open.
  f.Do("button:1000");
  EXPECT_EQ(f.app.state().WindowState, 13);
  EXPECT_NE(f.entry(), nullptr);
  EXPECT_EQ(f.store.calls, 0);
  EXPECT_EQ(f.history.DrawCount(), 1380);
}

TEST(DataEntryWindow, OpensOnAHeldDrawWithItsNumbersFramed) {
  EntryFixture f;
  f.OpenEntry(false);
  ASSERT_NE(f.entry(), nullptr);
  const EntrySlots newest = Slots(19, 20, 28, 29, 30, 36);
  EXPECT_EQ(f.entry()->EntryNumbers, newest);
  EXPECT_TRUE(f.entry()->EntryValid);
  EXPECT_EQ(f.entry()->ClickX, 1000);  // left so by the paint
  ExpectRedFramesExactlyOn(f.client(), newest);
  EXPECT_TRUE(TextAt(f.client(), 62, 114, "    Data is VALID and CAN be Saved   ", kValidText));
}

TEST(DataEntryWindow, PressesOnTheGridAndBesideIt) {
  EntryFixture f;
  f.OpenEntry(true);
  struct Press {
    Point at;
    EntrySlots after;
  };
  // The presses build on one another, so those that hit nothing must leave the 1 standing. At
  // (100, 410), column 1 and row 6, the press adds 14, and the last one takes the 1 out again.
  const Press presses[] = {
      {{50, 160}, Slots(0, 0, 0, 0, 0, 1)},   // number 1, left of its frame
      {{310, 160}, Slots(0, 0, 0, 0, 0, 1)},  // beside the grid
      {{100, 142}, Slots(0, 0, 0, 0, 0, 1)},  // above the filter
      {{100, 411}, Slots(0, 0, 0, 0, 0, 1)},  // below the filter
      {{100, 410}, Slots(0, 0, 0, 0, 1, 14)},
      {{60, 170}, Slots(0, 0, 0, 0, 0, 14)},  // number 1 again
  };
  for (const Press& p : presses) {
    f.Do("clientclick:" + std::to_string(p.at.x) + "," + std::to_string(p.at.y));
    ASSERT_NE(f.entry(), nullptr);
    EXPECT_EQ(f.entry()->EntryNumbers, p.after) << p.at.x << "," << p.at.y;
    // The coordinates are kept even for a press outside the filter, which changes no slot.
    EXPECT_EQ(f.entry()->ClickX, p.at.x);
    EXPECT_EQ(f.entry()->ClickY, p.at.y);
    ExpectRedFramesExactlyOn(f.client(), p.after);
  }
}

TEST(DataEntryWindow, AppendingTheNextDrawStoresItAndSelectsIt) {
  EntryFixture f;
  f.OpenEntry(true);
  // The numbers are clicked out of order on purpose; the stored record must come out ascending.
  for (int n : {40, 2, 17, 33, 5, 11}) f.ClickNumber(n);
  ASSERT_TRUE(f.entry()->EntryValid);
  f.Do("button:1000");
  const DrawRecord entered = Record(2, 5, 11, 17, 33, 40);
  ASSERT_EQ(f.store.entries.size(), 1u);
  EXPECT_EQ(f.store.entries[0].kind, "append");
  // The index of an append is the draw count before it, which is the zero-based place of the new
  // draw.
  EXPECT_EQ(f.store.entries[0].index, 1380);
  EXPECT_EQ(f.store.entries[0].record, entered);
  EXPECT_EQ(f.history.DrawCount(), 1381);
  EXPECT_EQ(f.history.Archive(1380), entered);
  // The working copy moves along by one row: the new draw becomes row 208, the newest, and row 209
  // is empty again for the draw after it. The selection moves from 209 to 208 to stay on the draw
  // just saved.
  EXPECT_EQ(f.history.WorkingCopy(208), entered);
  EXPECT_EQ(f.history.WorkingCopy(209), DrawRecord{});
  EXPECT_EQ(f.app.state().WindowState, 7);
  EXPECT_EQ(f.app.state().WorkingRow, 208);
  EXPECT_EQ(f.app.state().SelectedDraw, 1380);
  EXPECT_EQ(f.entry(), nullptr);
  // The select-date window, uncovered, shows the stored draw's numbers.
  EXPECT_TRUE(
      TextAt(f.client(), 48 * 1 + 294, 168, "  2 ", date_window_colors::select_date::kNumbers));
  EXPECT_TRUE(
      TextAt(f.client(), 48 * 6 + 294, 168, " 40 ", date_window_colors::select_date::kNumbers));
  EXPECT_TRUE(f.desktop.MenuItemEnabled(f.desktop.TopWindow(), 1151));
}

TEST(DataEntryWindow, CorrectingAHeldDrawKeepsTheSelection) {
  EntryFixture f;
  f.Do("button:1006 button:1021 button:1020");  // row 207, draw 1378
  // A copy, so the old numbers are still at hand after the correction has replaced them in the
  // archive.
  const DrawRecord before = f.history.Archive(1378);
  ASSERT_EQ(f.entry()->EntryNumbers, before.numbers);
  // The draw is full, so one number has to go before another can be added; a seventh would be
  // ignored.
  f.ClickNumber(before.numbers[2]);
  // A press on a number the draw already holds would take it out instead of adding it, hence the
  // choice between 42 and 41.
  const int added = before.Contains(42) ? 41 : 42;
  f.ClickNumber(added);
  f.Do("button:1000");
  ASSERT_EQ(f.store.entries.size(), 1u);
  EXPECT_EQ(f.store.entries[0].kind, "correct");
  EXPECT_EQ(f.store.entries[0].index, 1378);
  EXPECT_TRUE(f.history.Archive(1378).Contains(added));
  EXPECT_FALSE(f.history.Archive(1378).Contains(before.numbers[2]));
  // A correction has to reach both the archive and its row in the working copy, while the draw
  // count and the selected row stay as they were.
  EXPECT_EQ(f.history.WorkingCopy(207), f.history.Archive(1378));
  EXPECT_EQ(f.history.DrawCount(), 1380);
  EXPECT_EQ(f.app.state().WindowState, 7);
  EXPECT_EQ(f.app.state().WorkingRow, 207);
  EXPECT_EQ(f.app.state().SelectedDraw, 1378);
}

TEST(DataEntryWindow, AFailingStoreChangesNothingAndSaysWhy) {
  EntryFixture f;
  f.store.fail_with = "No space left on device";
  f.OpenEntry(true);
  for (int n : {1, 2, 3, 4, 5, 6}) f.ClickNumber(n);
  f.Do("button:1000");
  // The store was asked once and refused. History, row and selection are unchanged, so they may be
  // updated only after the store has accepted the draw.
  EXPECT_EQ(f.store.calls, 1);
  EXPECT_EQ(f.history.DrawCount(), 1380);
  EXPECT_EQ(f.history.WorkingCopy(209), DrawRecord{});
  EXPECT_EQ(f.app.state().WindowState, 13);
  EXPECT_EQ(f.app.state().WorkingRow, 209);
  EXPECT_EQ(f.app.state().SelectedDraw, 1380);
  Window* dialog = f.desktop.ModalDialog();
  ASSERT_NE(dialog, nullptr);
  // The message belongs to the entry window, which stays open beneath it with the numbers still
  // chosen.
  EXPECT_EQ(dialog->owner()->title(), "Enter New Data");
  // The data entry window is still there under the message, with its entry.
  f.Do("button:1");
  EXPECT_EQ(f.desktop.ModalDialog(), nullptr);
  ASSERT_NE(f.entry(), nullptr);
  EXPECT_EQ(f.entry()->EntryNumbers, Slots(1, 2, 3, 4, 5, 6));
  // Once the store holds again, the same entry saves.
  f.store.fail_with.clear();
  f.Do("button:1000");
  EXPECT_EQ(f.history.DrawCount(), 1381);
  EXPECT_EQ(f.app.state().WindowState, 7);
}

TEST(DataEntryWindow, TheMessageNamesTheFileAndTheError) {
  DrawHistory history = DrawHistory::BuiltIn();
  AppState state;
  state.WorkingRow = 209;
  state.SelectedDraw = 1380;
  RecordingStore store;
  store.fail_with = "Read-only file system";
  // Calls the save without a desktop. Row 209 with draw 1380 is the place of the next draw, as in
  // the append test, so this takes the append path.
  const EntrySaveOutcome out = StoreEntry(Record(1, 2, 3, 4, 5, 6), history, state, &store);
  EXPECT_FALSE(out.saved);
  EXPECT_NE(out.message.find(store.Name()), std::string::npos) << out.message;
  EXPECT_NE(out.message.find("Read-only file system"), std::string::npos) << out.message;
}

TEST(DataEntryWindow, AFullHistoryRefusesAnAppend) {
  std::vector<DrawRecord> archive;
  // The sixth number runs from 6 to 35, so each record has six different numbers in ascending
  // order and none holds 42.
  for (int i = 0; i < kMaxDrawCount; ++i) archive.push_back(Record(1, 2, 3, 4, 5, 6 + i % 30));
  EntryFixture f(DrawHistory::FromArchive(std::move(archive)));
  f.OpenEntry(true);
  for (int n : {1, 2, 3, 4, 5, 7}) f.ClickNumber(n);
  f.Do("button:1000");
  // The limit is checked before the store is called, so nothing can be written that the history
  // would then refuse.
  EXPECT_EQ(f.store.calls, 0);
  EXPECT_EQ(f.history.DrawCount(), kMaxDrawCount);
  EXPECT_NE(f.desktop.ModalDialog(), nullptr);
  EXPECT_EQ(f.app.state().WindowState, 13);
  // A correction of a held draw is still possible.
  f.Do("button:1 button:1017 button:1021 button:1020");
  // The last slot holds the largest number, at most 35 here. Taking it out makes room for the 42
  // clicked next.
  f.ClickNumber(f.entry()->EntryNumbers[5]);
  f.ClickNumber(42);
  f.Do("button:1000");
  EXPECT_EQ(f.store.calls, 1);
  EXPECT_EQ(f.app.state().WindowState, 7);
}

TEST(DataEntryWindow, ExitWithoutSavingStoresNothing) {
  EntryFixture f;
  f.OpenEntry(true);
  for (int n : {1, 2, 3, 4, 5, 6}) f.ClickNumber(n);
  f.Do("button:1017");
  EXPECT_EQ(f.store.calls, 0);
  EXPECT_EQ(f.history.DrawCount(), 1380);
  EXPECT_EQ(f.app.state().WindowState, 7);
  // Leaving keeps the selected row at 209, so the next opening is again for the same draw, but
  // without the six numbers chosen before.
  EXPECT_EQ(f.app.state().WorkingRow, 209);
  // Reopening starts again from the working copy's row.
  f.Do("button:1020");
  EXPECT_EQ(f.entry()->EntryNumbers, EntrySlots{});
}

// 1000 reaches the window through the shared table like every command,
// whoever sends it: the table tells the save from the first main button by
// WindowState.
TEST(DataEntryWindow, TheCommandTableRoutesTheSave) {
  EntryFixture f;
  f.Do("button:1006 button:1021 button:1020");  // row 207, draw 1378
  const DrawRecord before = f.history.Archive(1378);
  f.ClickNumber(before.numbers[0]);
  f.ClickNumber(before.Contains(42) ? 41 : 42);
  // Sends the command straight to the table instead of pressing a button. A successful save closes
  // the entry window, so the reference passed here must not be used after the call.
  DispatchCommand(f.app, *f.entry(), cmd::kSaveEntry);
  ASSERT_EQ(f.store.entries.size(), 1u);
  EXPECT_EQ(f.store.entries[0].kind, "correct");
  EXPECT_EQ(f.app.state().WindowState, window_state::kSelectDateForEntry);
}

}  // namespace
}  // namespace zentavo
