#pragma once

// One user action at a time on a running App, chosen by a source of small
// numbers: a seeded generator in the random-use test, the input bytes in the
// fuzzer. Each action is what a person can do at the screen: press a
// visible button of the top window, choose any item of its menu (gray ones
// included, which must do nothing), click anywhere, press keys, drag a
// caption (also off the screen), minimize and restore.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/style_painter.h"
#include "shell/app.h"
#include "shell/command_ids.h"

namespace zentavo::fuzzing {

class ChoiceSource {
 public:
  virtual ~ChoiceSource() = default;
  // A number in 0..n-1 (n >= 1).
  virtual uint32_t Below(uint32_t n) = 0;
};

// splitmix64: small, fast, and the same sequence on every platform, so a
// seed replays anywhere.
class SeededChoices : public ChoiceSource {
 public:
  explicit SeededChoices(uint64_t seed) : state_(seed) {}
  uint32_t Below(uint32_t n) override { return static_cast<uint32_t>(Next() % n); }

 private:
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

// Reads choices from bytes: one byte for a choice among at most 256, two
// otherwise. Once the bytes are spent every choice is 0 and exhausted() is
// true.
class ByteChoices : public ChoiceSource {
 public:
  ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t Below(uint32_t n) override {
    uint32_t v = Byte();
    if (n > 256) v = (v << 8) | Byte();
    return v % n;
  }
  bool exhausted() const { return exhausted_; }

 private:
  uint32_t Byte() {
    if (pos_ >= size_) {
      exhausted_ = true;
      return 0;
    }
    return data_[pos_++];
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool exhausted_ = false;
};

struct EventOutcome {
  std::string word;   // the action, written as an action-script word where one exists
  std::string error;  // empty unless the action itself broke a rule (a gray item acted)
};

namespace detail {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// Where the minimized program's icon stands, and the frame's caption bar.
inline constexpr Rect kIconRect{12, 420, 44, 452};
inline constexpr int kBorder = 1;
inline constexpr int kCaptionHeight = 19;
inline constexpr int kMenuHeight = 19;

inline Rect CaptionOf(const Window& w) {
  int border = w.style() == FrameStyle::kDialog ? 4 : kBorder;
  Rect f = w.frame();
  return {f.left + border, f.top + border, f.right - border, f.top + border + kCaptionHeight};
}

inline Point PointIn(ChoiceSource& c, Rect r) {
  if (r.Empty()) return {r.left, r.top};
  return {r.left + static_cast<int>(c.Below(r.Width())),
          r.top + static_cast<int>(c.Below(r.Height()))};
}

inline Point AnyPoint(ChoiceSource& c) { return PointIn(c, {0, 0, kScreenWidth, kScreenHeight}); }

inline std::string At(const char* verb, Point p) {
  return std::string(verb) + ":" + std::to_string(p.x) + "," + std::to_string(p.y);
}

inline void CommandItems(const std::vector<MenuItem>& items, std::vector<int>& out) {
  for (const MenuItem& item : items) {
    if (item.IsPopup()) {
      CommandItems(item.items, out);
    } else {
      out.push_back(item.command);
    }
  }
}

inline void Click(Desktop& d, Point p, MouseButton b) {
  d.MouseDown(p, b);
  d.MouseUp(p, b);
}

// What a gray item must leave alone.
struct Fingerprint {
  AppState state;
  int draw_count = 0;
  std::vector<Window*> windows;
  Window* focus = nullptr;
  int focus_button = 0;

  static Fingerprint Of(const App& app) {
    return {app.state(), app.history().DrawCount(), app.desktop().Windows(),
            app.desktop().FocusWindow(), app.desktop().FocusButton()};
  }
  bool operator==(const Fingerprint& o) const {
    const AppState& a = state;
    const AppState& b = o.state;
    return a.WindowState == b.WindowState && a.TestedNumber == b.TestedNumber &&
           a.TimePeriod == b.TimePeriod && a.SelectedDraw == b.SelectedDraw &&
           a.SelectableDrawCount == b.SelectableDrawCount && a.WorkingRow == b.WorkingRow &&
           a.RandomPick == b.RandomPick && a.date_texts.DrawDateText == b.date_texts.DrawDateText &&
           draw_count == o.draw_count && windows == o.windows && focus == o.focus &&
           focus_button == o.focus_button;
  }
};

inline EventOutcome PressTopButton(App& app, ChoiceSource& c) {
  Desktop& d = app.desktop();
  Window* top = d.TopWindow();
  if (!top || top->buttons().empty()) return {"(no button)", ""};
  int id = top->buttons()[c.Below(static_cast<uint32_t>(top->buttons().size()))].layout.id;
  // Ending the program cuts a sequence short; let it happen now and then.
  if (id == cmd::kExitProgram && top == app.main_window() && c.Below(4) != 0) {
    id = top->buttons()[c.Below(static_cast<uint32_t>(top->buttons().size()))].layout.id;
  }
  d.PressButton(top, id);
  return {"button:" + std::to_string(id), ""};
}

inline EventOutcome ChooseTopMenuItem(App& app, ChoiceSource& c) {
  Desktop& d = app.desktop();
  Window* top = d.TopWindow();
  std::vector<int> items;
  if (top) CommandItems(top->menu().popups, items);
  if (items.empty()) return {"(no menu)", ""};
  const int id = items[c.Below(static_cast<uint32_t>(items.size()))];
  const bool gray = !d.MenuItemEnabled(top, id);
  const Fingerprint before = Fingerprint::Of(app);
  const bool chosen = d.ChooseMenuCommand(top, id);
  d.Update();
  EventOutcome out{"menu:" + std::to_string(id), ""};
  if (gray && (chosen || !(Fingerprint::Of(app) == before))) {
    out.error = "gray item " + std::to_string(id) + " of '" + top->title() + "' acted";
  }
  return out;
}

inline EventOutcome PressKey(Desktop& d, ChoiceSource& c) {
  struct Named {
    const char* name;
    Key key;
    bool shift;
  };
  static const Named kKeys[] = {
      {"F10", Key::kF10, false},           {"Left", Key::kLeft, false},
      {"Right", Key::kRight, false},       {"Up", Key::kUp, false},
      {"Down", Key::kDown, false},         {"Return", Key::kReturn, false},
      {"Escape", Key::kEscape, false},     {"Space", Key::kSpace, false},
      {"Tab", Key::kTab, false},           {"Shift+Tab", Key::kTab, true},
      {"Alt", Key::kAlt, false},           {"F4", Key::kF4, false},
      {"Other", Key::kOther, false},       {"Home", Key::kHome, false},
      {"End", Key::kEnd, false},           {"PageUp", Key::kPageUp, false},
      {"PageDown", Key::kPageDown, false}, {"Plus", Key::kPlus, false},
      {"Minus", Key::kMinus, false},       {"0", Key::kDigit0, false},
      {"1", Key::kDigit1, false},          {"2", Key::kDigit2, false},
      {"4", Key::kDigit4, false},          {"7", Key::kDigit7, false},
      {"9", Key::kDigit9, false},          {"Delete", Key::kDelete, false},
  };
  const Named& k = kKeys[c.Below(sizeof kKeys / sizeof kKeys[0])];
  KeyMods mods;
  mods.shift = k.shift;
  d.KeyDown(k.key, mods);
  d.KeyUp(k.key);
  return {std::string("key:") + k.name, ""};
}

}  // namespace detail

// Chooses and carries out actions one at a time, then lets the desktop
// paint after each. People click several times in a row where a window
// wants it (the numbers of a draw, the rows of a chart), so a client click
// sometimes starts a run of them.
class UserEventDriver {
 public:
  EventOutcome Next(App& app, ChoiceSource& c);

 private:
  int clicks_left_ = 0;
};

inline EventOutcome UserEventDriver::Next(App& app, ChoiceSource& c) {
  using namespace detail;
  Desktop& d = app.desktop();
  Window* top = d.TopWindow();
  EventOutcome out;
  if (clicks_left_ > 0) {
    --clicks_left_;
    // Mostly where the grids and rows are, anywhere in the client else.
    Point p = AnyPoint(c);
    if (top) {
      Rect client = top->client_rect();
      Rect grid =
          Rect{client.left + 40, client.top + 140, client.left + 325, client.top + 412}.Intersect(
              client);
      p = PointIn(c, c.Below(4) != 0 && !grid.Empty() ? grid : client);
    }
    Click(d, p, MouseButton::kLeft);
    d.Update();
    return {At("click", p), ""};
  }
  const uint32_t roll = c.Below(1000);
  if (roll < 180) {
    out = PressTopButton(app, c);
  } else if (roll < 300) {
    out = ChooseTopMenuItem(app, c);
  } else if (roll < 450) {
    // A click inside the top window's client area: the grids and charts
    // that answer the mouse.
    Point p = top ? PointIn(c, top->client_rect()) : AnyPoint(c);
    Click(d, p, MouseButton::kLeft);
    out.word = At("click", p);
    if (c.Below(3) == 0) clicks_left_ = 2 + static_cast<int>(c.Below(12));
  } else if (roll < 560) {
    Point p = AnyPoint(c);
    const bool right = c.Below(5) == 0;
    Click(d, p, right ? MouseButton::kRight : MouseButton::kLeft);
    out.word = At(right ? "rclick" : "click", p);
  } else if (roll < 600) {
    // A menu-bar entry of the top window, so that the keys and clicks that
    // follow work in an open menu.
    Rect bar =
        top ? Rect{top->frame().left + 1, top->frame().top + 1 + kCaptionHeight,
                   top->frame().right - 1, top->frame().top + 1 + kCaptionHeight + kMenuHeight}
            : Rect{0, 20, kScreenWidth, 39};
    Point p = PointIn(c, bar);
    Click(d, p, MouseButton::kLeft);
    out.word = At("click", p);
  } else if (roll < 640) {
    // A press, a move or a release alone: a pointer held down over a
    // button and let go elsewhere, a drag left half done.
    Point p = AnyPoint(c);
    switch (c.Below(3)) {
      case 0:
        d.MouseDown(p, MouseButton::kLeft);
        out.word = At("down", p);
        break;
      case 1:
        d.MouseMove(p);
        out.word = At("move", p);
        break;
      default:
        d.MouseUp(p, MouseButton::kLeft);
        out.word = At("up", p);
        break;
    }
  } else if (roll < 820) {
    out = PressKey(d, c);
  } else if (roll < 821) {
    d.KeyDown(Key::kF4, KeyMods{true, false});
    d.KeyUp(Key::kF4);
    out.word = "key:Alt+F4";
  } else if (roll < 900) {
    // A caption drag, its end anywhere, off the screen too.
    Point from = top ? PointIn(c, CaptionOf(*top)) : AnyPoint(c);
    Point to = PointIn(c, {-300, -300, kScreenWidth + 300, kScreenHeight + 300});
    d.MouseDown(from, MouseButton::kLeft);
    d.MouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    d.MouseMove(to);
    d.MouseUp(to, MouseButton::kLeft);
    out.word = "drag:" + std::to_string(from.x) + "," + std::to_string(from.y) + "," +
               std::to_string(to.x) + "," + std::to_string(to.y);
  } else if (roll < 950) {
    // Minimize through the main window's box, wherever the window stands.
    Window* main = app.main_window();
    bool open = false;
    for (Window* w : d.Windows()) open = open || w == main;
    Point p = open ? PointIn(c, style::MinimizeBox(CaptionOf(*main))) : AnyPoint(c);
    Click(d, p, MouseButton::kLeft);
    out.word = At("click", p);
  } else {
    // Restore: a click on the icon, or Return while minimized.
    if (c.Below(2) == 0) {
      Point p = PointIn(c, kIconRect);
      Click(d, p, MouseButton::kLeft);
      out.word = At("click", p);
    } else {
      d.KeyDown(Key::kReturn);
      d.KeyUp(Key::kReturn);
      out.word = "key:Return";
    }
  }
  d.Update();
  return out;
}

}  // namespace zentavo::fuzzing
