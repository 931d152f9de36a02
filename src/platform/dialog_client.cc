/*
 * Draws a dialog's texts, frames and icons over a plain face, and turns a pressed button's id into
 * the command handed to the close callback. Boxes stay in dialog units and become pixels only
 * while painting.
 */
#include "platform/dialog_client.h"

#include "platform/font.h"
#include "platform/style_painter.h"
#include "platform/text_wrap.h"

namespace zentavo {

Rect DialogPixels(const Rect& u) {
  constexpr int k = kPixelsPerDialogUnit;
  return {u.left * k, u.top * k, u.right * k, u.bottom * k};
}

void DialogClient::Paint(Canvas& canvas) {
  canvas.FillRect(canvas.clip(), style::kDialogFace);
  canvas.SetTextColor(colors::kBlack);
  canvas.SetTextBackground(style::kDialogFace);
  TextWeight weight = dialog_.bold_font ? TextWeight::kBold : TextWeight::kRegular;
  for (const DialogControl& control : dialog_.controls) {
    Rect box = DialogPixels(control.box);
    switch (control.kind) {
      case DialogControl::Kind::kText: {
        int max_chars = box.Width() / font::kCellWidth;
        int y = box.top;
        for (const std::string& line : WrapText(control.text, max_chars)) {
          int x = box.left;
          if (control.align == TextAlign::kCenter) {
            // Half the spare width goes on the left: a 10-character line (60 pixels) in a
            // 100-pixel box starts 20 pixels in.
            x += (box.Width() - static_cast<int>(line.size()) * font::kCellWidth) / 2;
          }
          canvas.PutText(x, y, line, static_cast<int>(line.size()), weight);
          y += font::kCellHeight;
        }
        break;
      }
      case DialogControl::Kind::kBlackFrame:
        // The box is half-open, so its last column and row are right - 1 and bottom - 1.
        canvas.DrawFrame(box.left, box.top, box.right - 1, box.bottom - 1, 1, colors::kBlack);
        break;
      case DialogControl::Kind::kIcon:
        if (control.icon) canvas.DrawBitmap(box.left, box.top, *control.icon);
        break;
      case DialogControl::Kind::kButton: break;  // push buttons are the desktop's
    }
  }
}

void DialogClient::Command(int id) {
  int command = 0;
  for (const DialogControl& control : dialog_.controls) {
    // The loop does not stop at a match, so the last of several buttons sharing an id decides; an
    // id with no button leaves 0.
    if (control.kind == DialogControl::Kind::kButton && control.id == id) command = control.command;
  }
  close_(command);
}

}  // namespace zentavo
