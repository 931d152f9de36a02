#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/menu.h"

// Where the entries of menu bars and popups stand: shared by painting and
// hit testing, so the two never disagree.
namespace zentavo {

inline constexpr int kMenuBarHeight = 18;
inline constexpr int kPopupItemHeight = 18;

// One rectangle per menu-bar popup, in the coordinates of bar.
std::vector<Rect> MenuBarItemRects(const Menu& menu, Rect bar);

struct PopupLayout {
  Rect frame;  // outline included
  std::vector<Rect> item_rects;
};

// A popup of items whose top-left corner wants to be at origin, kept on a
// screen of the given size.
PopupLayout LayoutPopup(const std::vector<MenuItem>& items, Point origin, int screen_width,
                        int screen_height);

}  // namespace zentavo
