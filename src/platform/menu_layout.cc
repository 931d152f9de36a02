/*
 * Computes the rectangles of menu-bar entries and popup items from text widths in fixed-width
 * cells, without drawing anything. The results keep the order of the entries, so an index into the
 * rectangles is also an index into the menu.
 */
#include "platform/menu_layout.h"

#include <algorithm>

#include "platform/font.h"

namespace zentavo {
namespace {

constexpr int kBarItemPadding = 6;
constexpr int kPopupTextInset = 18;  // room for the old check-mark column
constexpr int kPopupArrowRoom = 24;  // room for a sub-popup's arrow

int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * font::kCellWidth; }

}  // namespace

std::vector<Rect> MenuBarItemRects(const Menu& menu, Rect bar) {
  std::vector<Rect> rects(menu.popups.size());
  int x = bar.left;
  for (size_t i = 0; i < menu.popups.size() && i < menu.right_aligned_from; ++i) {
    int w = TextWidth(menu.popups[i].text) + 2 * kBarItemPadding;
    rects[i] = {x, bar.top, x + w, bar.top + kMenuBarHeight};
    x += w;
  }
  int right = bar.right;
  // Runs backwards from the bar's right edge: with that edge at 640 and a last entry 44 wide, it
  // gets 596 to 640 and the entry before it ends at 596.
  for (size_t i = menu.popups.size(); i-- > menu.right_aligned_from;) {
    int w = TextWidth(menu.popups[i].text) + 2 * kBarItemPadding;
    rects[i] = {right - w, bar.top, right, bar.top + kMenuBarHeight};
    right -= w;
  }
  return rects;
}

PopupLayout LayoutPopup(const std::vector<MenuItem>& items, Point origin, int screen_width,
                        int screen_height) {
  int text_width = 0;
  for (const MenuItem& item : items) text_width = std::max(text_width, TextWidth(item.text));
  int width = kPopupTextInset + text_width + kPopupArrowRoom;
  int height = static_cast<int>(items.size()) * kPopupItemHeight + 2;
  int left = std::min(origin.x, screen_width - width);
  int top = std::min(origin.y, screen_height - height);
  // Done after the shift left and up, so a popup larger than the screen keeps its top-left corner
  // visible and overflows at the far side.
  left = std::max(left, 0);
  top = std::max(top, 0);
  PopupLayout layout;
  layout.frame = {left, top, left + width, top + height};
  for (size_t i = 0; i < items.size(); ++i) {
    int y = top + 1 + static_cast<int>(i) * kPopupItemHeight;
    layout.item_rects.push_back({left + 1, y, left + width - 1, y + kPopupItemHeight});
  }
  return layout;
}

}  // namespace zentavo
