// The desktop's side of menus: what opens them, what a choice does, and how
// they look. Following them with the pointer and the keys is MenuTracking's.
#include "platform/desktop.h"
#include "platform/desktop_internal.h"
#include "platform/style_painter.h"

namespace zentavo {

using namespace internal;

void Desktop::LightMenuBar(Window* w) {
  menus_.OpenBar(w, w->menu_, MenuBarRect(*w), 0, Drop::kNo);
}

void Desktop::OpenSystemMenu(Window* w) {
  auto item = [](const char* text, int command, bool grayed) {
    MenuItem m;
    m.text = text;
    m.command = command;
    m.grayed = grayed;
    return m;
  };
  bool main = w->style_ == FrameStyle::kMain;
  Rect box = style::SystemMenuBox(CaptionRect(*w));
  menus_.OpenSystem(
      w,
      {item("Restore", kSysRestore, !minimized_), item("Move", kSysMove, false),
       item("Minimize", kSysMinimize, !main || minimized_), item("Close", kSysClose, false)},
      {box.left, box.bottom});
}

void Desktop::CarryOut(const MenuTracking::Choice& choice) {
  if (choice.system) {
    RunSystemCommand(choice.window, choice.command);
  } else {
    SendCommand(choice.window, choice.command);
  }
}

}  // namespace zentavo
