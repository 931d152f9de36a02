/*
 * Feeds the page's mouse, key and mirror events into the desktop and shows what each one changed.
 * The C functions at the end cast the page's pointer back to the backend and call Mouse, KeyEvent
 * or Mirror, which finish in AfterEvent unless the event was dropped, taken by the host or a
 * repeated Alt. Once ended_ is set, later events do nothing. The object must stay at its address
 * while the page listens, since TakeInput hands that address out.
 */
#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>

#include "platform/web/page_js.h"
#include "platform/web/web_input.h"

namespace zentavo {

WebBackend::WebBackend(Desktop& desktop, std::function<void()> on_end, HostActions& host)
    : desktop_(desktop),
      screen_(desktop.screen().width(), desktop.screen().height()),
      on_end_(std::move(on_end)),
      host_(host) {}

void WebBackend::WatchScreen(std::function<void()> after_change) {
  after_change_ = std::move(after_change);
}

void WebBackend::ShowFirstFrame() {
  desktop_.Update();
  screen_.Present(desktop_.screen(), desktop_.screen().Bounds());
  if (after_change_) after_change_();
}

void WebBackend::TakeInput() {
  if (!ended_) zentavo_page_listen(this);
}

void WebBackend::Mouse(int kind, Point at, int button) {
  if (ended_) return;
  // A move carries no button, so it is handled before the button is looked up; a kind other than 0
  // and 2 counts as a release.
  if (kind == 2) {
    desktop_.MouseMove(at);
  } else {
    MouseButton b;
    if (!MouseButtonOfPage(button, &b)) return;
    if (kind == 0) {
      desktop_.MouseDown(at, b);
    } else {
      desktop_.MouseUp(at, b);
    }
  }
  AfterEvent();
}

bool WebBackend::KeyEvent(bool down, const char* name, bool ctrl, KeyMods mods, bool repeat) {
  if (ended_) return false;
  const HostKey host_key = HostKeyOfPage(name, ctrl, mods);
  if (host_key != HostKey::kNone) {
    // A held chord acts once; its release is the browser's.
    if (down && !repeat && host_key == HostKey::kCopyText)
      zentavo_page_copy_text(host_.ClipboardText().c_str());
    if (down && !repeat && host_key == HostKey::kSaveScreen) host_.SaveScreen(desktop_.screen());
    return true;
  }
  Key key = KeyOfPage(name);
  // A held Alt repeats; it is still one press for "Alt alone".
  if (!(key == Key::kAlt && repeat)) {
    if (down) {
      desktop_.KeyDown(key, mods);
    } else {
      desktop_.KeyUp(key);
    }
    AfterEvent();
  }
  // A key such as F5 maps to kOther: the desktop has seen it above, yet false lets the browser act
  // on it.
  return key != Key::kOther;
}

void WebBackend::Mirror(MirrorAction action, int id) {
  if (ended_) return;
  Window* w = desktop_.FocusWindow() ? desktop_.FocusWindow() : desktop_.TopWindow();
  switch (action) {
    case MirrorAction::kPress: desktop_.PressButton(w, id); break;
    case MirrorAction::kFocus: desktop_.MoveFocusToButton(w, id); break;
    case MirrorAction::kChoose: desktop_.ChooseMenuCommand(w, id); break;
  }
  AfterEvent();
}

void WebBackend::AfterEvent() {
  if (desktop_.quit_requested()) {
    // Set before on_end_ runs, so that an event arriving from inside it is ignored and the end is
    // reported once.
    ended_ = true;
    zentavo_page_stop_listening();
    on_end_();
    return;
  }
  const Rect changed = desktop_.Update();
  screen_.Present(desktop_.screen(), changed);
  // Nothing a reader hears changes without the screen changing too.
  if (!changed.Empty() && after_change_) after_change_();
}

}  // namespace zentavo

extern "C" {

EMSCRIPTEN_KEEPALIVE void zentavo_web_mouse(void* backend, int kind, int x, int y, int button) {
  static_cast<zentavo::WebBackend*>(backend)->Mouse(kind, {x, y}, button);
}

EMSCRIPTEN_KEEPALIVE int zentavo_web_key(void* backend, int down, const char* name, int ctrl,
                                         int alt, int shift, int repeat) {
  zentavo::KeyMods mods;
  mods.alt = alt != 0;
  mods.shift = shift != 0;
  return static_cast<zentavo::WebBackend*>(backend)->KeyEvent(down != 0, name, ctrl != 0, mods,
                                                              repeat != 0);
}

EMSCRIPTEN_KEEPALIVE void zentavo_web_mirror(void* backend, int action, int id) {
  using Action = zentavo::WebBackend::MirrorAction;
  // Cast unchecked, another number would match no case in Mirror but still run AfterEvent.
  if (action < 0 || action > 2) return;
  static_cast<zentavo::WebBackend*>(backend)->Mirror(static_cast<Action>(action), id);
}

}  // extern "C"
