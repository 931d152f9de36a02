/*
 * Maps the page's button numbers and key names to the desktop's terms by exact comparison, keeping
 * no state. The backend asks HostKeyOfPage first and looks a key up with KeyOfPage only if that
 * gives kNone.
 */
#include "platform/web/web_input.h"

namespace zentavo {

bool MouseButtonOfPage(int button, MouseButton* out) {
  if (button == 0) {
    *out = MouseButton::kLeft;
  } else if (button == 2) {
    *out = MouseButton::kRight;
  } else {
    return false;
  }
  return true;
}

Key KeyOfPage(std::string_view name) {
  struct Named {
    std::string_view name;
    Key key;
  };
  static constexpr Named kKeys[] = {
      {"Escape", Key::kEscape},  {"Esc", Key::kEscape},        {"Enter", Key::kReturn},
      {" ", Key::kSpace},        {"Spacebar", Key::kSpace},    {"Tab", Key::kTab},
      {"ArrowLeft", Key::kLeft}, {"ArrowRight", Key::kRight},  {"ArrowUp", Key::kUp},
      {"ArrowDown", Key::kDown}, {"F10", Key::kF10},           {"F4", Key::kF4},
      {"Alt", Key::kAlt},        {"Home", Key::kHome},         {"End", Key::kEnd},
      {"PageUp", Key::kPageUp},  {"PageDown", Key::kPageDown}, {"+", Key::kPlus},
      {"-", Key::kMinus},        {"Delete", Key::kDelete},
  };
  for (const Named& k : kKeys) {
    if (name == k.name) return k.key;
  }
  // The length is tested first, so an empty name is never indexed; "7" gives DigitKey(7).
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return DigitKey(name[0] - '0');
  // Every other key still counts: Alt+X must not open the menu bar when
  // Alt comes up.
  return Key::kOther;
}

HostKey HostKeyOfPage(std::string_view name, bool ctrl, KeyMods mods) {
  // Ctrl must be the only modifier: Ctrl+Shift+C gives kNone and goes on to the desktop.
  if (!ctrl || mods.alt || mods.shift) return HostKey::kNone;
  // With Caps Lock on, the browser reports the capital letter.
  if (name == "c" || name == "C") return HostKey::kCopyText;
  if (name == "s" || name == "S") return HostKey::kSaveScreen;
  return HostKey::kNone;
}

}  // namespace zentavo
