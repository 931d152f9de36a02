#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"

// The headless backend's input: a list of user actions, written as words
// such as "button:1004 menu:301 click:120,40 key:Escape drag:1,1,200,90",
// and "host:close", the close request of a host desktop (the close box of
// the program's window, a window manager's Alt+F4).
namespace zentavo {

struct Action {
  enum class Kind { kButton, kMenu, kClick, kRightClick, kClientClick, kKey, kDrag, kHostClose };
  Kind kind = Kind::kClick;
  int id = 0;  // button and menu
  Point at;    // clicks; the start of a drag
  Point to;    // the end of a drag
  Key key = Key::kOther;
  KeyMods mods;
  std::string word;  // as written, for messages
};

// Parses every word of script; false with a message naming the bad word.
bool ParseActions(std::string_view script, std::vector<Action>* actions, std::string* error);

// Carries out one action on the desktop as a user would, then paints and
// composes. False with a message when the action names a button or a menu
// item that the top window does not have.
bool ApplyAction(Desktop& desktop, const Action& action, std::string* error);

// The same, painted but not composed: for a run that looks at the screen
// only after its last action (Desktop::PaintPending).
bool ApplyActionUnseen(Desktop& desktop, const Action& action, std::string* error);

}  // namespace zentavo
