#pragma once

#include <string>

#include "dateselect/data_entry_cursor.h"
#include "dateselect/data_entry_figures.h"
#include "dateselect/following_window.h"
#include "platform/canvas.h"
#include "platform/geometry.h"

namespace zentavo {

// WindowState 13, opened over the select-date window of variant 7: the six
// numbers of the draw in WorkingRow are toggled on a grid of 1..42 and a
// complete entry is stored as that draw (corrected, or appended for row 209).
class DataEntryWindow : public FollowingWindow {
 public:
  // Copies WorkingCopy row WorkingRow into EntryNumbers.
  explicit DataEntryWindow(App& app);

  void Paint(Canvas& canvas) override;
  void LeftButtonDown(Point client) override;
  // The arrows and digits move the keyboard cursor and give the grid the
  // focus; Space or Return, which reach the window only while no button
  // has the focus, toggle the number under the cursor as a press on it
  // does (a hidden cursor is shown first).
  void KeyDown(Key key) override;
  // The toggle of a number, the save and the answers of the close
  // question, besides the return of every following window.
  void OwnCommand(int id) override;
  // A close request while the entry holds numbers that are not saved asks
  // what to do with them; the program ends only on the answer.
  bool AllowClose() override;
  // The draw, the chosen numbers and the line under them, in words.
  std::string ShownText() const override;

  EntrySlots EntryNumbers{};
  bool EntryValid = false;
  int ClickX = 0;  // of the last press; far right of the grid after a paint
  int ClickY = 0;

 private:
  // Internal command 11118: applies the press at (ClickX, ClickY), then
  // redraws the slots, the red frames and the message on the client area.
  void ToggleEntryNumber();
  // Button 1000, only with a complete entry. On success the window closes
  // back to the select-date window; on failure it stays open and says why.
  void SaveEntry();
  // kSaveAndExitProgram or kDiscardAndExitProgram, from the question a close
  // request asks.
  void AnswerCloseQuestion(int command);
  void MoveCursor(const EntryCursor& to);
  // The slots differ from the numbers the draw holds.
  bool Unsaved() const;

  EntryCursor cursor_;
};

}  // namespace zentavo
