// SDL's events as the desktop receives them: scaled pointer positions, the
// keys the desktop knows, and the events that end or re-present.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zentavo {
namespace {

// Commands go to a list outside the client, which must outlive any call to Command; keys are kept
// in the client itself.
class Recorder : public WindowClient {
 public:
  explicit Recorder(std::vector<int>* commands) : commands_(commands) {}
  void Paint(Canvas&) override {}
  void Command(int id) override { commands_->push_back(id); }
  void KeyDown(Key key) override { keys.push_back(key); }

  std::vector<Key> keys;

 private:
  std::vector<int>* commands_;
};

struct Fixture {
  Fixture() {
    WindowLayout layout;
    layout.title = "main";
    layout.style = FrameStyle::kMain;
    layout.frame = {0, 0, 640, 480};
    MenuItem help{"Help", 0, {{"About", 12, {}, false}}, false};
    layout.menu.popups = {help};
    layout.buttons = {ButtonLayout::At(1000, "Press", 10, 260, 200, 35)};
    auto recorder = std::make_unique<Recorder>(&commands);
    keys = &recorder->keys;
    window = desktop.CreateWindow(std::move(layout), std::move(recorder));
    desktop.Update();
  }
  // A window of exactly scale times the screen.
  EventEffect Button(Uint32 type, Uint8 button, int x, int y, int scale) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    const Size window{640 * scale, 480 * scale};
    pointer.mapping = MapScreen(window, window, {640, 480});
    return DeliverSdlEvent(e, pointer, desktop);
  }
  EventEffect Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return DeliverSdlEvent(e, pointer, desktop);
  }

  Desktop desktop;
  SdlPointer pointer{MapScreen({640, 480}, {640, 480}, {640, 480})};
  Window* window = nullptr;
  std::vector<int> commands;
  std::vector<zentavo::Key>* keys = nullptr;
};

TEST(SdlInput, PointerPositionsAreScaledBackToTheScreen) {
  for (int scale : {1, 2, 3}) {
    Fixture f;
    // The button's middle on the screen: client (110, 277) + (1, 39).
    int x = 111 * scale + scale - 1;
    int y = 316 * scale;
    f.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y, scale);
    f.Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y, scale);
    EXPECT_EQ(f.commands, std::vector<int>{1000}) << "scale " << scale;
  }
}

TEST(SdlInput, MiddleButtonIsNotALeftClick) {
  Fixture f;
  // The same spot where a left click presses the button, so an empty list can be put down to the
  // mouse button.
  f.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 111, 316, 1);
  f.Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 111, 316, 1);
  EXPECT_TRUE(f.commands.empty());
}

TEST(SdlInput, KeypadEnterAndSpacePressTheFocusedButton) {
  Fixture f;
  // Tab puts the focus on the window's one button. Both keys after it act on key down, so no
  // release is sent.
  f.Key(SDL_KEYDOWN, SDLK_TAB);
  f.Key(SDL_KEYDOWN, SDLK_KP_ENTER);
  f.Key(SDL_KEYDOWN, SDLK_SPACE);
  EXPECT_EQ(f.commands, (std::vector<int>{1000, 1000}));
}

// The keys of the grids and calendars, from the main keyboard and the keypad.
TEST(SdlInput, NavigationKeysDigitsAndSignsReachTheWindow) {
  // Plus and equals share a key on many keyboards, so both give kPlus. SDL numbers the keypad
  // digits 1 to 9 and then 0, which is why keypad 0 has a case of its own beside 1 and 9.
  const struct {
    SDL_Keycode sym;
    Key key;
  } cases[] = {
      {SDLK_HOME, Key::kHome},         {SDLK_END, Key::kEnd},     {SDLK_PAGEUP, Key::kPageUp},
      {SDLK_PAGEDOWN, Key::kPageDown}, {SDLK_PLUS, Key::kPlus},   {SDLK_EQUALS, Key::kPlus},
      {SDLK_KP_PLUS, Key::kPlus},      {SDLK_MINUS, Key::kMinus}, {SDLK_KP_MINUS, Key::kMinus},
      {SDLK_0, Key::kDigit0},          {SDLK_5, Key::kDigit5},    {SDLK_9, Key::kDigit9},
      {SDLK_KP_0, Key::kDigit0},       {SDLK_KP_1, Key::kDigit1}, {SDLK_KP_9, Key::kDigit9},
  };
  Fixture f;
  std::vector<Key> expected;
  for (const auto& c : cases) {
    f.Key(SDL_KEYDOWN, c.sym);
    expected.push_back(c.key);
  }
  // One window takes all the keys, so this comparison also catches a key that is lost, doubled or
  // out of order.
  EXPECT_EQ(*f.keys, expected);
  EXPECT_TRUE(f.commands.empty());
}

TEST(SdlInput, AltAloneOpensTheMenuBarButAltWithAKeyDoesNot) {
  Fixture f;
  f.Key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
  f.Key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT, 1);  // the held key repeats
  // The menu bar opens on the release of Alt, provided no other key came in between; the repeat
  // above does not count as one.
  f.Key(SDL_KEYUP, SDLK_LALT);
  f.Key(SDL_KEYDOWN, SDLK_RETURN);  // drops "Help"
  f.Key(SDL_KEYDOWN, SDLK_RETURN);  // chooses "About"
  EXPECT_EQ(f.commands, std::vector<int>{12});

  Fixture g;
  g.Key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
  // Cancels the menu that the release would open. If it opened all the same, the two Returns would
  // choose "About" and record 12.
  g.Key(SDL_KEYDOWN, SDLK_x, KMOD_LALT);
  g.Key(SDL_KEYUP, SDLK_LALT);
  g.Key(SDL_KEYDOWN, SDLK_RETURN);
  g.Key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_TRUE(g.commands.empty());
}

TEST(SdlInput, AltF4ClosesAndQuitAndExposeTellTheLoop) {
  Fixture f;
  f.Key(SDL_KEYDOWN, SDLK_F4, KMOD_LALT);
  EXPECT_TRUE(f.desktop.quit_requested());

  Fixture g;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(DeliverSdlEvent(quit, g.pointer, g.desktop), EventEffect::kQuit);
  // The close box or a window manager's Alt+F4 is a request the desktop
  // answers, not an end.
  Fixture h;
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(DeliverSdlEvent(close, h.pointer, h.desktop), EventEffect::kNone);
  EXPECT_TRUE(h.desktop.quit_requested());
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_EQ(DeliverSdlEvent(exposed, g.pointer, g.desktop), EventEffect::kRepresent);
}

// Either Ctrl key counts and Num Lock is ignored, but Shift or Alt held as well makes it another
// chord.
TEST(SdlInput, CtrlCAndCtrlSGoToTheLoop) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    Uint8 repeat;
    EventEffect effect;
  } cases[] = {
      {SDLK_c, KMOD_LCTRL, 0, EventEffect::kCopyText},
      {SDLK_s, KMOD_RCTRL, 0, EventEffect::kSaveScreen},
      {SDLK_s, KMOD_LCTRL | KMOD_NUM, 0, EventEffect::kSaveScreen},
      // A held key saves once; other chords and plain letters stay keys.
      {SDLK_s, KMOD_LCTRL, 1, EventEffect::kNone},
      {SDLK_c, KMOD_LCTRL, 1, EventEffect::kNone},
      {SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, 0, EventEffect::kNone},
      {SDLK_s, KMOD_LCTRL | KMOD_LALT, 0, EventEffect::kNone},
      {SDLK_c, 0, 0, EventEffect::kNone},
      {SDLK_x, KMOD_LCTRL, 0, EventEffect::kNone},
  };
  for (const Case& c : cases) {
    // A fresh desktop for each case, so that no key or modifier state carries over.
    Fixture f;
    EXPECT_EQ(f.Key(SDL_KEYDOWN, c.sym, c.mod, c.repeat), c.effect) << c.sym << " " << c.mod;
  }
}

TEST(SdlInput, TheHostHidingAndShowingTheWindowMinimizesAndRestores) {
  auto window_event = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  };
  struct Case {
    Uint8 hide;
    Uint8 show;
    EventEffect show_effect;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, EventEffect::kRepresent},
      {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, EventEffect::kNone},
      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_EXPOSED, EventEffect::kRepresent},
      {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED, EventEffect::kNone},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.desktop.SetHostMinimize([] {});
    DeliverSdlEvent(window_event(c.hide), f.pointer, f.desktop);
    EXPECT_TRUE(f.desktop.minimized()) << "hidden by event " << int{c.hide};
    EXPECT_EQ(DeliverSdlEvent(window_event(c.show), f.pointer, f.desktop), c.show_effect);
    EXPECT_FALSE(f.desktop.minimized()) << "shown by event " << int{c.show};
  }
}

// SDL reads the host's window state when it handles the host's news, so on
// a busy machine the news of an iconify can arrive once more after the
// window was shown again; the click the user then gives it still acts.
TEST(SdlInput, AClickAfterALateHiddenEventReachesTheWindowOnView) {
  Fixture f;
  f.desktop.SetHostMinimize([] {});
  const Uint8 sequence[] = {SDL_WINDOWEVENT_HIDDEN,   SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
                            SDL_WINDOWEVENT_EXPOSED,  SDL_WINDOWEVENT_FOCUS_GAINED,
                            SDL_WINDOWEVENT_HIDDEN,   SDL_WINDOWEVENT_MINIMIZED};
  for (Uint8 event : sequence) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    DeliverSdlEvent(e, f.pointer, f.desktop);
  }
  f.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 310, 1);
  f.Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 310, 1);
  EXPECT_FALSE(f.desktop.minimized());
  EXPECT_EQ(f.commands, std::vector<int>{1000}) << "the click was lost";
}

TEST(SdlInput, PointsOffTheWindowStayOnTheScreen) {
  Fixture f;
  // A caption drag whose pointer leaves the window: the desktop sees a
  // point on the screen's edge.
  f.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 9, 1);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 5000;
  motion.motion.y = 5000;
  DeliverSdlEvent(motion, f.pointer, f.desktop);
  f.Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5000, 5000, 1);
  EXPECT_LT(f.window->frame().top, 480);
  EXPECT_LT(f.window->frame().left, 640);
}

// A window larger than the scaled screen: the screen sits centred on a
// margin, and only clicks on it act.
TEST(SdlInput, ClicksActOnTheCentredScreenAndNotInTheMargin) {
  struct Case {
    Size window;
    Point down;
    Point up;
    std::vector<int> commands;
  };
  // At 1920 x 1080 the screen is drawn twice its size from (320, 60); the
  // button's middle, screen (111, 316), is window (542, 692).
  const Case cases[] = {
      {{1920, 1080}, {542, 692}, {542, 692}, {1000}},
      {{1920, 1080}, {543, 693}, {543, 693}, {1000}},
      // In the margin beside the button's row, where a cut-off division
      // would land on the screen's edge: nothing.
      {{1920, 1080}, {319, 692}, {319, 692}, {}},
      {{1920, 1080}, {100, 692}, {100, 692}, {}},
      // Pressed on the button, released in the margin: it does not fire,
      // and the press ends.
      {{1920, 1080}, {542, 692}, {100, 692}, {}},
      // 1366 x 768: scale 1 from (363, 144).
      {{1366, 768}, {474, 460}, {474, 460}, {1000}},
      {{1366, 768}, {362, 460}, {362, 460}, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.pointer.mapping = MapScreen(c.window, c.window, {640, 480});
    auto send = [&f](Uint32 type, Point p) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = p.x;
      e.button.y = p.y;
      DeliverSdlEvent(e, f.pointer, f.desktop);
    };
    send(SDL_MOUSEBUTTONDOWN, c.down);
    send(SDL_MOUSEBUTTONUP, c.up);
    EXPECT_EQ(f.commands, c.commands) << c.window.width << "x" << c.window.height << " down "
                                      << c.down.x << "," << c.down.y;
    // The desktop is free again: a click on the button acts.
    const ScreenPlacement& p = f.pointer.mapping.placement;
    const Point button{p.area.left + 111 * p.scale, p.area.top + 316 * p.scale};
    send(SDL_MOUSEBUTTONDOWN, button);
    send(SDL_MOUSEBUTTONUP, button);
    EXPECT_EQ(f.commands.size(), c.commands.size() + 1) << "the next click was lost";
  }
}

TEST(SdlInput, F11SwitchesFullscreenAndNeverReachesTheDesktop) {
  Fixture f;
  EXPECT_EQ(f.Key(SDL_KEYDOWN, SDLK_F11), EventEffect::kToggleFullscreen);
  EXPECT_EQ(f.Key(SDL_KEYDOWN, SDLK_F11, 0, 1), EventEffect::kNone);  // held
  EXPECT_EQ(f.Key(SDL_KEYUP, SDLK_F11), EventEffect::kNone);
  EXPECT_EQ(f.Key(SDL_KEYDOWN, SDLK_F11, KMOD_LSHIFT), EventEffect::kToggleFullscreen);
  EXPECT_TRUE(f.keys->empty());
  // Alt, then F11 with it held: Alt alone still opens the menu bar, as the
  // window's key is not the desktop's.
  f.Key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
  f.Key(SDL_KEYDOWN, SDLK_F11, KMOD_LALT);
  f.Key(SDL_KEYUP, SDLK_LALT);
  f.Key(SDL_KEYDOWN, SDLK_RETURN);
  f.Key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_EQ(f.commands, std::vector<int>{12});
}

TEST(SdlInput, ANewWindowSizeIsPresentedAgain) {
  Fixture f;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 1920;
  e.window.data2 = 1080;
  EXPECT_EQ(DeliverSdlEvent(e, f.pointer, f.desktop), EventEffect::kRepresent);
}

}  // namespace
}  // namespace zentavo
