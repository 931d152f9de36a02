/*
 * Draws the data entry window onto a canvas the caller supplies and keeps no state of its own. The
 * fixed frame has to be painted first, because the cursor and the selection only draw over parts
 * of it. Nothing is cleared in between: an outdated frame is drawn again in another colour, and an
 * outdated text is covered by the next one at the same place.
 */
#include "dateselect/data_entry_paint.h"

#include <string>

#include "dateselect/date_window_colors.h"

namespace zentavo {

namespace {

using namespace date_window_colors::data_entry;

constexpr int kSelectionPen = 4;

// Right-aligned in two characters.
std::string TwoCharacterNumber(int n) {
  std::string digits = std::to_string(n);
  // 7 becomes " 7" and an empty slot's 0 becomes " 0". The test also keeps the unsigned
  // subtraction from wrapping on longer text.
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), ' ');
  return digits;
}

// The frame inside number e's grid cell that marks it as chosen.
void DrawSelectionFrame(Canvas& canvas, int e, Color color) {
  // Undoes 7 * column + row + 1: e = 16 gives column 2, row 1, and a frame from (149, 185) to
  // (175, 211). That is 4 to 6 pixels inside the cell's own frame, so selection and cursor can
  // change separately. e must be at least 1, since 0 would give row -1.
  const int j = (e - 1) / 7;
  const int r = (e - 1) % 7;
  canvas.DrawFrame(41 * j + 67, 39 * r + 146, 41 * j + 93, 39 * r + 172, kSelectionPen, color);
}

void DrawCellFrame(Canvas& canvas, int j, int r, Color color) {
  canvas.DrawFrame(41 * j + 61, 39 * r + 141, 41 * j + 98, 39 * r + 176, 3, color);
}

void PaintGrid(Canvas& canvas) {
  canvas.SetTextColor(kGridNumbers);
  for (int r = 0; r <= 6; ++r) {
    for (int j = 0; j <= 5; ++j) {
      DrawCellFrame(canvas, j, r, kGridCells);
      canvas.PutText(41 * j + 72, 39 * r + 151, TwoCharacterNumber(7 * j + r + 1));
    }
  }
}

}  // namespace

void PaintDataEntryFrame(Canvas& canvas, std::string_view draw_date_text) {
  canvas.SetTextBackground(date_window_colors::kBackground);
  canvas.DrawFrame(1, 1, 636, 438, 3, date_window_colors::kFrame);
  canvas.SetTextColor(kCaptions);
  canvas.DrawFilledBox(355, 244, 630, 332, 5, kInstructionBox);
  canvas.PutText(373, 260, "Use  Left Mouse Button  to  Select  or");
  canvas.PutText(373, 280, "Deselect  Numbers.    Unwanted  Old");
  canvas.PutText(373, 300, "Numbers Should be First Deselected.");
  canvas.PutText(41, 7, "Enter New Data for:");
  canvas.SetTextColor(kDrawDate);
  canvas.PutText(80, 33, draw_date_text);
  for (int i = 1; i <= 6; ++i)
    canvas.DrawFilledBox(48 * i - 4, 67, 48 * i + 34, 103, 3, kSlotBoxes);
  PaintGrid(canvas);
}

void PaintEntryCursor(Canvas& canvas, int n, bool shown) {
  DrawCellFrame(canvas, (n - 1) / kEntryGridRows, (n - 1) % kEntryGridRows,
                shown ? kCursor : kGridCells);
}

void PaintEntrySelection(Canvas& canvas, const EntryToggle& toggle) {
  canvas.SetTextBackground(date_window_colors::kBackground);
  // The loop over the slots below frames only numbers still held, so the frame of a number just
  // let go has to be painted over here.
  if (toggle.deselected != 0)
    DrawSelectionFrame(canvas, toggle.deselected, date_window_colors::kBackground);
  canvas.SetTextColor(kSlotNumbers);
  for (int i = 1; i <= 6; ++i) {
    canvas.PutText(48 * i + 3, 77, " " + TwoCharacterNumber(toggle.slots[i - 1]) + " ");
  }
  for (uint8_t e : toggle.slots) {
    if (e > 0) DrawSelectionFrame(canvas, e, kSelection);
  }
  // Both messages share one place; the spaces around the valid text widen it to cover the longer
  // invalid one.
  if (EntryComplete(toggle.slots)) {
    canvas.SetTextColor(kValidText);
    canvas.PutText(62, 114, kEntryValidText);
  } else {
    canvas.SetTextColor(kInvalidText);
    canvas.PutText(65, 114, kEntryInvalidText);
  }
}

}  // namespace zentavo
