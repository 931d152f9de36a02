/*
 * Lays out a message box as a dialog template, working downwards: the wrapped text fixes the
 * height of the text box, that fixes the top of the button row, and that fixes the height of the
 * dialog. The width is constant, so longer text only makes the box taller.
 */
#include "shell/message_dialog.h"

#include "platform/font.h"
#include "platform/text_wrap.h"

namespace zentavo {

namespace {

// Dialog units.
constexpr int kWidth = 240;
constexpr int kMargin = 10;
constexpr int kGap = 8;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 18;

}  // namespace

DialogTemplate MessageDialog(const std::string& name, const std::string& caption,
                             const std::string& text, const std::vector<MessageButton>& buttons) {
  const int text_width = kWidth - 2 * kMargin;
  const int chars_per_line = text_width * kPixelsPerDialogUnit / font::kCellWidth;
  const int lines = static_cast<int>(WrapText(text, chars_per_line).size());
  // Rounds up to whole dialog units, so the last line of text is not cut off when the pixel height
  // does not divide evenly.
  const int text_height =
      (lines * font::kCellHeight + kPixelsPerDialogUnit - 1) / kPixelsPerDialogUnit;

  DialogTemplate dialog;
  dialog.name = name;
  dialog.caption = caption;
  dialog.width = kWidth;

  DialogControl message;
  message.kind = DialogControl::Kind::kText;
  message.box = Rect::FromSize(kMargin, kMargin, text_width, text_height);
  message.text = text;
  dialog.controls.push_back(message);

  const int count = static_cast<int>(buttons.size());
  const int row_top = kMargin + text_height + kGap;
  // Centers the row: one button starts at (240 - 40) / 2 = 100, two at (240 - 80 - 8) / 2 = 76 and
  // 124. Five still fit, starting at 4; six would start at -20, outside the box.
  int left = (kWidth - count * kButtonWidth - (count - 1) * kGap) / 2;
  for (const MessageButton& b : buttons) {
    DialogControl button;
    button.kind = DialogControl::Kind::kButton;
    button.box = Rect::FromSize(left, row_top, kButtonWidth, kButtonHeight);
    button.text = b.text;
    button.align = TextAlign::kCenter;
    button.id = b.id;
    button.command = b.command;
    dialog.controls.push_back(button);
    left += kButtonWidth + kGap;
  }
  dialog.height = row_top + kButtonHeight + kGap;
  return dialog;
}

}  // namespace zentavo
