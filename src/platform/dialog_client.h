#pragma once

#include <functional>
#include <utility>

#include "platform/dialog_template.h"
#include "platform/window.h"

namespace zentavo {

// The client of a modal dialog: static texts wrapped in their boxes, black
// frames and icons from its template. Its buttons are the window's push
// buttons; any of them, and Esc or Enter, closes it. close gets the
// command of the button pressed (0 for none), for the owner.
class DialogClient : public WindowClient {
 public:
  DialogClient(DialogTemplate dialog, std::function<void(int command)> close)
      : dialog_(std::move(dialog)), close_(std::move(close)) {}

  void Paint(Canvas& canvas) override;
  void Command(int id) override;

  const DialogTemplate& dialog() const { return dialog_; }

 private:
  DialogTemplate dialog_;
  std::function<void(int command)> close_;
};

// Pixel rectangle of a control's box (dialog units to pixels).
Rect DialogPixels(const Rect& units);

}  // namespace zentavo
