#pragma once

#include <cstdint>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace zentavo {

enum class PenStyle { kSolid, kDotted };
// The system's texts are regular; the platform's own dialogs use bold.
enum class TextWeight { kRegular, kBold };

// The drawing surface of one window's client area: the five primitives of
// the system, clipped to the region being redrawn. It keeps only the text
// colour and the text background colour between calls.
//
// Pixel rules (those of the old platform, which the window layouts rely on):
//  - DrawLine follows the Bresenham path from start to end, end excluded. A
//    pen of width w > 1 stamps a w x w square on each path pixel, covering
//    offsets -(w-1)/2 .. w/2. A dotted pen sets 2 pixels and skips 2.
//  - DrawFrame is four lines: (x1,y1)-(x2,y1)-(x2,y2)-(x1,y2)-(x1,y1).
//  - DrawFilledBox covers x = l..r-1, y = t..b-1: inside light grey, then
//    the outline path (l,t)-(r-1,t)-(r-1,b-1)-(l,b-1)-(l,t) with the pen.
//  - PutText draws 6 x 13 cells from the pen position, opaque.
class Canvas {
 public:
  // Draws on surface, whose pixel (0, 0) is client point origin; nothing
  // outside clip (client coordinates) is touched.
  Canvas(Surface& surface, Rect clip);

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Color color);
  void DrawFrame(int x1, int y1, int x2, int y2, int width, Color color);
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Color color);
  // Draws the first count characters of text (fewer if text is shorter).
  void PutText(int x, int y, std::string_view text, int count,
               TextWeight weight = TextWeight::kRegular);
  void PutText(int x, int y, std::string_view text) {
    PutText(x, y, text, static_cast<int>(text.size()));
  }
  void DrawBitmap(int x, int y, const Bitmap& bitmap);

  void SetTextColor(Color c) { text_color_ = c; }
  void SetTextBackground(Color c) { text_background_ = c; }
  Color text_color() const { return text_color_; }
  Color text_background() const { return text_background_; }

  // For the platform's own look: a plain filled rectangle, half-open.
  void FillRect(const Rect& r, Color c);
  Rect clip() const { return clip_; }
  Surface& surface() { return surface_; }

 private:
  // The path of a line that has one, within the clip.
  void DrawPathLine(int x1, int y1, int x2, int y2, bool dotted, int width, Color color);
  // Fills the rectangle [left, right) x [top, bottom) cut to the clip; the
  // wide bounds keep pen stamps at extreme coordinates from overflowing.
  void FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom, Color color);

  Surface& surface_;
  Rect clip_;
  Color text_color_ = colors::kBlack;
  Color text_background_ = colors::kWhite;
};

}  // namespace zentavo
