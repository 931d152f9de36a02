/*
 * Draws window frames, captions, menus, buttons and icons straight onto a canvas from rectangles
 * and flags given by the caller. Nothing is remembered between calls, so a changed state means
 * painting the part again. Within a part the order matters: faces are filled first, then edges,
 * then text, each over the last. Text that must stay inside its part is drawn through a second
 * canvas with a narrower clip.
 */
#include "platform/style_painter.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/menu_layout.h"

namespace zentavo::style {
namespace {

// Side of the square caption boxes and also the height of the caption bar.
constexpr int kBoxSize = 18;

// Each byte counts as one cell of fixed width, which lets labels be centred before they are drawn.
int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * font::kCellWidth; }

// The end coordinate is exclusive, as in Rect: x1 = 2 and x2 = 5 cover pixels 2, 3 and 4.
void HLine(Canvas& c, int x1, int x2, int y, Color color) { c.FillRect({x1, y, x2, y + 1}, color); }
void VLine(Canvas& c, int x, int y1, int y2, Color color) { c.FillRect({x, y1, x + 1, y2}, color); }

void Text(Canvas& c, int x, int y, const std::string& text, Color fg, Color bg) {
  c.SetTextColor(fg);
  c.SetTextBackground(bg);
  c.PutText(x, y, text);
}

void PaintRaisedBox(Canvas& c, Rect r) {
  c.FillRect(r, colors::kLightGrey);
  HLine(c, r.left, r.right, r.top, colors::kWhite);
  VLine(c, r.left, r.top, r.bottom, colors::kWhite);
  // Drawn after the white edges, so the top right and bottom left corner pixels end up in shadow.
  HLine(c, r.left, r.right, r.bottom - 1, kShadow);
  VLine(c, r.right - 1, r.top, r.bottom, kShadow);
}

// A dotted rectangle, one pixel on and one off, as focus is shown.
void PaintFocusRect(Canvas& c, Rect r) {
  for (int x = r.left; x < r.right; x += 2) {
    c.FillRect({x, r.top, x + 1, r.top + 1}, colors::kBlack);
    c.FillRect({x, r.bottom - 1, x + 1, r.bottom}, colors::kBlack);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    c.FillRect({r.left, y, r.left + 1, y + 1}, colors::kBlack);
    c.FillRect({r.right - 1, y, r.right, y + 1}, colors::kBlack);
  }
}

}  // namespace

// Only the left and top edges of caption are read, so a rectangle that includes the line under the
// bar gives the same box.
Rect SystemMenuBox(Rect caption) {
  return {caption.left, caption.top, caption.left + kBoxSize, caption.top + kBoxSize};
}

Rect MinimizeBox(Rect caption) {
  return {caption.right - kBoxSize, caption.top, caption.right, caption.top + kBoxSize};
}

void PaintBorder(Canvas& c, Rect r) {
  HLine(c, r.left, r.right, r.top, colors::kBlack);
  HLine(c, r.left, r.right, r.bottom - 1, colors::kBlack);
  VLine(c, r.left, r.top, r.bottom, colors::kBlack);
  VLine(c, r.right - 1, r.top, r.bottom, colors::kBlack);
}

void PaintDialogBorder(Canvas& c, Rect r, int thickness, bool active) {
  Color band = active ? kActiveCaption : colors::kWhite;
  // Draws nested one-pixel rings from the outside in. The first and last are black: a thickness of
  // 4 gives black, band, band, black, while 1 or 2 leaves no band.
  for (int i = 0; i < thickness; ++i) {
    Rect ring{r.left + i, r.top + i, r.right - i, r.bottom - i};
    bool edge = i == 0 || i == thickness - 1;
    Color color = edge ? colors::kBlack : band;
    HLine(c, ring.left, ring.right, ring.top, color);
    HLine(c, ring.left, ring.right, ring.bottom - 1, color);
    VLine(c, ring.left, ring.top, ring.bottom, color);
    VLine(c, ring.right - 1, ring.top, ring.bottom, color);
  }
}

void PaintCaption(Canvas& c, Rect r, const std::string& title, bool active, CaptionBoxes boxes) {
  Color face = active ? kActiveCaption : colors::kWhite;
  Color ink = active ? colors::kWhite : colors::kBlack;
  // r.bottom is not used: the bar takes 18 rows and the line under it one more, so r needs a
  // height of 19.
  Rect bar{r.left, r.top, r.right, r.top + kBoxSize};
  c.FillRect(bar, face);
  HLine(c, r.left, r.right, r.top + kBoxSize, colors::kBlack);
  // The title is centred between these two limits, which move inward for each box that is drawn.
  int text_left = bar.left;
  int text_right = bar.right;
  if (boxes.system_menu) {
    Rect box = SystemMenuBox(bar);
    c.FillRect(box, colors::kLightGrey);
    VLine(c, box.right - 1, box.top, box.bottom, colors::kBlack);
    // The system menu's bar glyph, with its shadow.
    c.FillRect({box.left + 4, box.top + 8, box.left + 14, box.top + 11}, colors::kWhite);
    HLine(c, box.left + 4, box.left + 15, box.top + 11, colors::kBlack);
    VLine(c, box.left + 14, box.top + 8, box.top + 12, colors::kBlack);
    text_left = box.right;
  }
  if (boxes.minimize) {
    Rect box = MinimizeBox(bar);
    VLine(c, box.left, box.top, box.bottom, colors::kBlack);
    PaintRaisedBox(c, {box.left + 1, box.top, box.right, box.bottom});
    // A triangle pointing down, in rows of 7, 5, 3 and 1 pixels.
    for (int i = 0; i < 4; ++i) {
      HLine(c, box.left + 6 + i, box.left + 13 - i, box.top + 7 + i, colors::kBlack);
    }
    text_right = box.left;
  }
  int width = TextWidth(title);
  // With limits 18 and 182 and a title 80 wide, x is 18 + 42 = 60. A title too long for the gap
  // starts at text_left and loses its end, not its beginning.
  int x = text_left + std::max(0, (text_right - text_left - width) / 2);
  // Intersecting with the caller's clip keeps its limits in force; c itself is left as it was.
  Canvas clipped(c.surface(), c.clip().Intersect({text_left, bar.top, text_right, bar.bottom}));
  Text(clipped, x, bar.top + 3, title, ink, face);
}

void PaintMenuBar(Canvas& c, Rect r, const Menu& menu, int highlighted) {
  Rect bar{r.left, r.top, r.right, r.top + kMenuBarHeight};
  c.FillRect(bar, colors::kWhite);
  HLine(c, r.left, r.right, r.top + kMenuBarHeight, colors::kBlack);
  // The rectangles are matched to menu.popups by index, so there must not be more of them than
  // entries.
  std::vector<Rect> rects = MenuBarItemRects(menu, bar);
  for (size_t i = 0; i < rects.size(); ++i) {
    bool lit = static_cast<int>(i) == highlighted;
    Color bg = lit ? kActiveCaption : colors::kWhite;
    Color fg = lit ? colors::kWhite : colors::kBlack;
    // A highlighted grayed entry turns white here, whereas in PaintPopup a grayed item keeps its
    // gray when highlighted.
    if (menu.popups[i].grayed && !lit) fg = kShadow;
    c.FillRect(rects[i], bg);
    Text(c, rects[i].left + 6, rects[i].top + 3, menu.popups[i].text, fg, bg);
  }
}

// item_rects needs at least one rectangle for each item, in the same order. The shadow falls two
// pixels outside frame, so whoever erases the popup must repaint more than frame.
void PaintPopup(Canvas& c, Rect frame, const std::vector<MenuItem>& items,
                const std::vector<Rect>& item_rects, int highlighted) {
  c.FillRect(frame, colors::kWhite);
  PaintBorder(c, frame);
  // The old popups cast a shadow to the right and below.
  c.FillRect({frame.right, frame.top + 2, frame.right + 2, frame.bottom + 2}, colors::kBlack);
  // Stops at frame.right because the strip on the right already covers the corner.
  c.FillRect({frame.left + 2, frame.bottom, frame.right, frame.bottom + 2}, colors::kBlack);
  for (size_t i = 0; i < items.size(); ++i) {
    bool lit = static_cast<int>(i) == highlighted;
    Color bg = lit ? kActiveCaption : colors::kWhite;
    Color fg = items[i].grayed ? kShadow : (lit ? colors::kWhite : colors::kBlack);
    Rect row = item_rects[i];
    c.FillRect(row, bg);
    Text(c, row.left + 17, row.top + 3, items[i].text, fg, bg);
    if (items[i].IsPopup()) {
      int ax = row.right - 10;
      // An arrow pointing right, in columns of 8, 6, 4 and 2 pixels.
      for (int k = 0; k < 4; ++k) VLine(c, ax + k, row.top + 5 + k, row.top + 13 - k, fg);
    }
  }
}

void PaintPushButton(Canvas& c, Rect r, const std::string& label, bool pressed, bool focused) {
  // Neither this fill nor the outline touches the four corner pixels, so the background already
  // there shows through.
  c.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, colors::kLightGrey);
  // Black outline with the corner pixels left out, as the old buttons had.
  HLine(c, r.left + 1, r.right - 1, r.top, colors::kBlack);
  HLine(c, r.left + 1, r.right - 1, r.bottom - 1, colors::kBlack);
  VLine(c, r.left, r.top + 1, r.bottom - 1, colors::kBlack);
  VLine(c, r.right - 1, r.top + 1, r.bottom - 1, colors::kBlack);
  Rect face{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  int shift = 0;
  // A pressed button has a single shadow line at the top and left, and its label moves one pixel
  // right and down.
  if (pressed) {
    HLine(c, face.left, face.right, face.top, kShadow);
    VLine(c, face.left, face.top, face.bottom, kShadow);
    shift = 1;
  } else {
    // A bevel two pixels deep. The second pass is shortened by i so that it leaves the first
    // pass's opposite edges alone: its white row stops before face.right - 1, where the shadow
    // column already stands.
    for (int i = 0; i < 2; ++i) {
      HLine(c, face.left, face.right - i, face.top + i, colors::kWhite);
      VLine(c, face.left + i, face.top, face.bottom - i, colors::kWhite);
      HLine(c, face.left + i, face.right, face.bottom - 1 - i, kShadow);
      VLine(c, face.right - 1 - i, face.top + i, face.bottom, kShadow);
    }
  }
  int width = TextWidth(label);
  // A label 40 wide on a button 100 wide starts 30 pixels in, or 31 when pressed.
  int x = r.left + (r.Width() - width) / 2 + shift;
  int y = r.top + (r.Height() - font::kCellHeight) / 2 + shift;
  // Keeps the text off the bevel; a label wider than the button is cut at both ends.
  Canvas inside(c.surface(),
                c.clip().Intersect({face.left + 2, face.top + 2, face.right - 2, face.bottom - 2}));
  Text(inside, x, y, label, colors::kBlack, colors::kLightGrey);
  if (focused) {
    // Built from x and y, so the dotted frame moves with the label of a pressed button.
    PaintFocusRect(c, {x - 2, y - 1, x + width + 2, y + font::kCellHeight + 1});
  }
}

void PaintDesktopIcon(Canvas& c, Rect icon_rect, const Bitmap* icon, const std::string& label) {
  if (icon) {
    c.DrawBitmap(icon_rect.left, icon_rect.top, *icon);
  } else {
    PaintRaisedBox(c, icon_rect);
  }
  int width = TextWidth(label);
  int x = icon_rect.left + (icon_rect.Width() - width) / 2;
  // Keeps the start of a wide label on the canvas: an icon 32 wide at x = 10 with a label 80 wide
  // would give -14. The right side has no such limit.
  x = std::max(x, 2);
  Text(c, x, icon_rect.bottom + 3, label, colors::kWhite, kDesktopColor);
}

}  // namespace zentavo::style
