#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/menu.h"

// The old platform's look. Each function takes a canvas, a rectangle and
// plain state; none of them knows about windows.
namespace zentavo::style {

inline constexpr Color kDesktopColor{0, 128, 128};
inline constexpr Color kActiveCaption{0, 0, 128};
inline constexpr Color kShadow{128, 128, 128};
inline constexpr Color kDialogFace = colors::kWhite;

struct CaptionBoxes {
  bool system_menu = false;
  bool minimize = false;
};

// A one-pixel black border around r.
void PaintBorder(Canvas& canvas, Rect r);
// The thick frame of a dialog, thickness pixels wide inside r.
void PaintDialogBorder(Canvas& canvas, Rect r, int thickness, bool active);
// The caption bar r with its title and boxes; the line under it included.
void PaintCaption(Canvas& canvas, Rect r, const std::string& title, bool active,
                  CaptionBoxes boxes);
// The menu bar r (the line under it included), with one entry highlighted
// (-1 for none).
void PaintMenuBar(Canvas& canvas, Rect r, const Menu& menu, int highlighted);
void PaintPopup(Canvas& canvas, Rect frame, const std::vector<MenuItem>& items,
                const std::vector<Rect>& item_rects, int highlighted);
void PaintPushButton(Canvas& canvas, Rect r, const std::string& label, bool pressed, bool focused);
// The minimized program: its icon with a label under it.
void PaintDesktopIcon(Canvas& canvas, Rect icon_rect, const Bitmap* icon, const std::string& label);

// Caption box rectangles, for hit testing.
Rect SystemMenuBox(Rect caption);
Rect MinimizeBox(Rect caption);

}  // namespace zentavo::style
