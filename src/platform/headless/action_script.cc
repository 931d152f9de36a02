/*
 * Turns a script of words separated by white space, such as "click:10,20", into Action values and
 * plays them on a Desktop as mouse, key and command input. Parsing is a separate step that checks
 * form and ranges without a desktop; whether a button or menu item exists is found out only when
 * the action is applied, against the window on top at that moment. So earlier actions decide what
 * later ones reach. Failures come back as false with a message in error.
 */
#include "platform/headless/action_script.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/headless/key_names.h"

namespace zentavo {
namespace {

// Accepts a whole decimal number within [low, high] and leaves *out alone otherwise. Seven
// characters hold "-32768" and cannot overflow a long.
bool ParseInt(std::string_view text, long low, long high, int* out) {
  if (text.empty() || text.size() > 7) return false;
  std::string s(text);
  char* end = nullptr;
  // strtol sets errno on failure but does not clear it on success.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  // end must reach the end of the string, which refuses "12x".
  if (errno != 0 || end != s.c_str() + s.size() || v < low || v > high) return false;
  *out = static_cast<int>(v);
  return true;
}

// "a,b,..." into exactly count integers within [low, high].
bool ParseInts(std::string_view text, size_t count, long low, long high, std::vector<int>* out) {
  out->clear();
  while (true) {
    size_t comma = text.find(',');
    int v = 0;
    // Without a comma, substr takes all that is left. An empty piece, as in "3,,4" or after a
    // trailing comma, fails in ParseInt.
    if (!ParseInt(text.substr(0, comma), low, high, &v)) return false;
    out->push_back(v);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out->size() == count;
}

bool ParseKey(std::string_view name, Action* a) {
  const KeyName* k = FindScriptKey(name);
  if (!k) return false;
  a->key = k->key;
  a->mods = k->mods;
  return true;
}

// May leave a partly filled when it returns false, so the caller must drop it then.
bool ParseWord(std::string_view word, Action* a, int screen_w, int screen_h) {
  size_t colon = word.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view verb = word.substr(0, colon);
  std::string_view arg = word.substr(colon + 1);
  std::vector<int> v;
  if (verb == "button" || verb == "menu") {
    a->kind = verb == "button" ? Action::Kind::kButton : Action::Kind::kMenu;
    // Starting at 1 keeps out 0, which stands for no button, and the negative system-menu
    // commands.
    return ParseInt(arg, 1, 65535, &a->id);
  }
  if (verb == "click" || verb == "rclick") {
    a->kind = verb == "click" ? Action::Kind::kClick : Action::Kind::kRightClick;
    // ParseInts must succeed before v is indexed, as that guarantees two elements.
    if (!ParseInts(arg, 2, 0, 32767, &v) || v[0] >= screen_w || v[1] >= screen_h) return false;
    a->at = {v[0], v[1]};
    return true;
  }
  if (verb == "clientclick") {
    a->kind = Action::Kind::kClientClick;
    // These are offsets within the client area, but the window is not known yet, so only the
    // screen size bounds them.
    if (!ParseInts(arg, 2, 0, 32767, &v) || v[0] >= screen_w || v[1] >= screen_h) return false;
    a->at = {v[0], v[1]};
    return true;
  }
  if (verb == "drag") {
    a->kind = Action::Kind::kDrag;
    // A drag may end off the screen, as a user's pointer can be pushed there.
    if (!ParseInts(arg, 4, -32768, 32767, &v) || v[0] < 0 || v[1] < 0 || v[0] >= screen_w ||
        v[1] >= screen_h) {
      return false;
    }
    a->at = {v[0], v[1]};
    a->to = {v[2], v[3]};
    return true;
  }
  if (verb == "key") {
    a->kind = Action::Kind::kKey;
    return ParseKey(arg, a);
  }
  if (verb == "host") {
    a->kind = Action::Kind::kHostClose;
    return arg == "close";
  }
  return false;
}

}  // namespace

// On failure, actions keeps the words parsed before the bad one. An empty script succeeds with no
// actions.
bool ParseActions(std::string_view script, std::vector<Action>* actions, std::string* error) {
  std::istringstream in{std::string(script)};
  std::string word;
  actions->clear();
  while (in >> word) {
    Action a;
    a.word = word;
    // The default size of a Desktop: x 639 passes and 640 is refused.
    if (!ParseWord(word, &a, 640, 480)) {
      *error = "bad action '" + word + "'";
      return false;
    }
    actions->push_back(a);
  }
  return true;
}

bool ApplyActionUnseen(Desktop& desktop, const Action& a, std::string* error) {
  Window* top = desktop.TopWindow();
  switch (a.kind) {
    case Action::Kind::kButton:
      if (!top || !top->FindButton(a.id)) {
        *error = "'" + a.word + "': the top window has no button " + std::to_string(a.id);
        return false;
      }
      desktop.PressButton(top, a.id);
      break;
    case Action::Kind::kMenu:
      if (!top || !top->menu().Find(a.id)) {
        *error = "'" + a.word + "': the top window's menu has no item " + std::to_string(a.id);
        return false;
      }
      desktop.ChooseMenuCommand(top, a.id);  // a gray item does nothing
      break;
    case Action::Kind::kClick:
      desktop.MouseDown(a.at, MouseButton::kLeft);
      desktop.MouseUp(a.at, MouseButton::kLeft);
      break;
    case Action::Kind::kRightClick:
      desktop.MouseDown(a.at, MouseButton::kRight);
      desktop.MouseUp(a.at, MouseButton::kRight);
      break;
    case Action::Kind::kClientClick: {
      if (!top) break;
      Rect client = top->client_rect();
      // With the client corner at (50, 80), "clientclick:10,5" lands on (60, 85).
      Point p{client.left + a.at.x, client.top + a.at.y};
      desktop.MouseDown(p, MouseButton::kLeft);
      desktop.MouseUp(p, MouseButton::kLeft);
      break;
    }
    case Action::Kind::kKey:
      desktop.KeyDown(a.key, a.mods);
      // The release matters for Alt, which lights the menu bar only when let go.
      desktop.KeyUp(a.key);
      break;
    case Action::Kind::kHostClose: desktop.RequestClose(); break;
    case Action::Kind::kDrag:
      desktop.MouseDown(a.at, MouseButton::kLeft);
      desktop.MouseMove(a.to);
      desktop.MouseUp(a.to, MouseButton::kLeft);
      break;
  }
  // Paints without composing the screen, so a run of actions can be composed once at its end.
  desktop.PaintPending();
  return true;
}

bool ApplyAction(Desktop& desktop, const Action& action, std::string* error) {
  if (!ApplyActionUnseen(desktop, action, error)) return false;
  desktop.Update();
  return true;
}

}  // namespace zentavo
