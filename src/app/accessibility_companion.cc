/*
 * Passes screen changes out to the accessibility bus and a reader's requests back into the
 * desktop. Start joins the bus; until that succeeds, and again after Stop, bus_ is null and the
 * other entry points return early. After work on the bus, the waiter is given the bus's next wait
 * anew, so that the wake callback keeps matching what the connection needs.
 */
#include "app/accessibility_companion.h"

#include <iostream>

namespace zentavo {

void AccessibilityCompanion::Start(std::function<void()> wake) {
  AccessibilityBus::Requests requests;
  requests.press_button = [this](int id) {
    // The window is looked up at each request, not at Start, because the focus may have moved
    // since.
    const bool done = app_.desktop().PressButton(ActingWindow(), id);
    // The reader asks again at once: the tree must show what the press did.
    ScreenChanged();
    return done;
  };
  requests.choose_menu_command = [this](int command) {
    const bool done = app_.desktop().ChooseMenuCommand(ActingWindow(), command);
    ScreenChanged();
    return done;
  };
  std::string why_not;
  bus_ = AccessibilityBus::Join(application_, std::move(requests), &why_not);
  if (!bus_) {
    // Without a reason from Join, the companion stays off silently.
    if (!why_not.empty())
      std::cerr << "zentavo: screen readers cannot reach the window: " << why_not << "\n";
    return;
  }
  waiter_ = std::make_unique<BusWaiter>(std::move(wake));
  waiter_->Watch(bus_->NextWait());
}

void AccessibilityCompanion::Dispatch() {
  if (!bus_) return;
  if (!bus_->Process()) {
    Leave("the accessibility bus closed the connection");
    // Leave has already reset bus_ and waiter_, so going on to the Watch below would use null
    // pointers.
    return;
  }
  waiter_->Watch(bus_->NextWait());
}

void AccessibilityCompanion::ScreenChanged() {
  // Look runs only while there is a bus, and when it returns false nothing is sent.
  if (!bus_ || !reader_.Look()) return;
  bus_->Show(reader_.screen(), reader_.figures());
  bus_->Announce(reader_.announcement());
  // What Show sent may wait for the connection to take it.
  waiter_->Watch(bus_->NextWait());
}

void AccessibilityCompanion::HostFocus(bool focused) {
  if (!bus_) return;
  bus_->SetHostActive(focused);
  waiter_->Watch(bus_->NextWait());
}

void AccessibilityCompanion::Stop() {
  // The waiter goes first, as it watches waits that came from the bus.
  waiter_.reset();
  bus_.reset();
}

Window* AccessibilityCompanion::ActingWindow() const {
  Desktop& desktop = app_.desktop();
  return desktop.FocusWindow() ? desktop.FocusWindow() : desktop.TopWindow();
}

void AccessibilityCompanion::Leave(const std::string& why) {
  std::cerr << "zentavo: " << why << "; screen readers no longer reach the window\n";
  Stop();
}

}  // namespace zentavo
