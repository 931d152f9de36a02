#pragma once

#include <string>

#include "dateselect/select_date_variant.h"
#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// The calendar in which a draw is chosen for the frequency chart (variant
// 5), data entry (7) or the trend graph (8), and from which the variant's
// following window is opened.
class SelectDateWindow : public AnalysisWindow {
 public:
  // Sets the variant's initial selection: variant 5 the newest draw, 8 the
  // first draw, 7 working row 208 (the newest held draw).
  SelectDateWindow(App& app, int variant);

  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selected draw and its numbers.
  std::string ShownText() const override;
  // The calendar's redraw, the navigation, the opening of the following
  // window and the removal of the newest entry.
  void OwnCommand(int id) override;
  // A press on a day of the calendar that holds a selectable draw selects
  // that draw, as navigation does.
  void LeftButtonDown(Point client) override;
  // The navigation keys press their buttons; a key whose button this
  // variant lacks does nothing. In variant 7, Delete asks whether to remove
  // the selected draw, or says why it cannot be removed.
  void KeyDown(Key key) override;

 private:
  // Internal command 11115: the calendar of the selected draw, drawn at once
  // on the whole client area; leaves the selected draw's date texts.
  void RedrawCalendar();
  // 1021..1026, 301..304, 401..404, only while no following window is open.
  void Navigate(int command);
  // 1020, only while no following window is open.
  void OpenFollowingWindow();
  // Variant 7: removes the newest draw when it was entered, and says so
  // when the journal refuses.
  void RemoveNewestEntry();
  void DrawCalendar(Canvas& canvas);
  bool FollowingWindowOpen() const;
  // Sets SelectedDraw (and in variant 7 WorkingRow) and redraws.
  void Select(int draw);

  const SelectDateVariant& variant_;
};

}  // namespace zentavo
