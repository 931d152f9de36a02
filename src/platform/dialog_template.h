#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

// A dialog as a template: caption, size and controls in dialog units.
// One dialog unit is 2 pixels each way.
namespace zentavo {

inline constexpr int kPixelsPerDialogUnit = 2;

// The command of a dialog's OK button; Esc, Enter and the system menu's
// Close give it too, as every dialog closes on it.
inline constexpr int kDialogOk = 1;

enum class TextAlign { kLeft, kCenter };

struct DialogControl {
  enum class Kind { kText, kBlackFrame, kIcon, kButton };
  Kind kind = Kind::kText;
  Rect box;          // dialog units: left, top, right, bottom
  std::string text;  // static text or button label
  TextAlign align = TextAlign::kLeft;
  int id = 0;                    // buttons only; kDialogOk closes the dialog
  int command = 0;               // buttons only: sent to the owner once the dialog has closed
  const Bitmap* icon = nullptr;  // kIcon only
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  int width = 0;   // dialog units
  int height = 0;  // dialog units
  std::vector<DialogControl> controls;
  bool bold_font = false;  // the About box's larger system font
};

}  // namespace zentavo
