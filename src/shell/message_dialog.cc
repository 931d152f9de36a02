#include "shell/message_dialog.h"

#include "platform/font.h"
#include "platform/text_wrap.h"

namespace zentavo {

namespace {

// Dialog units.
constexpr int kWidth = 240;
constexpr int kMargin = 10;
constexpr int kGap = 8;
constexpr int kOkWidth = 40;
constexpr int kOkHeight = 18;

}  // namespace

DialogTemplate MessageDialog(const std::string& name, const std::string& caption,
                             const std::string& text) {
  const int text_width = kWidth - 2 * kMargin;
  const int chars_per_line = text_width * kPixelsPerDialogUnit / font::kCellWidth;
  const int lines = static_cast<int>(WrapText(text, chars_per_line).size());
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

  DialogControl ok;
  ok.kind = DialogControl::Kind::kButton;
  const int ok_top = kMargin + text_height + kGap;
  ok.box = Rect::FromSize((kWidth - kOkWidth) / 2, ok_top, kOkWidth, kOkHeight);
  ok.text = "OK";
  ok.align = TextAlign::kCenter;
  ok.id = 1;
  dialog.controls.push_back(ok);

  dialog.height = ok_top + kOkHeight + kGap;
  return dialog;
}

}  // namespace zentavo
