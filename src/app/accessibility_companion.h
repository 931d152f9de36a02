#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/atspi/accessibility_bus.h"
#include "platform/atspi/bus_waiter.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/app.h"
#include "system/screen_reader.h"

namespace zentavo {

// The real window on the desktop's accessibility bus: what the page's copy
// of the screen gives a screen reader in the browser (the window in front,
// its figures, a sentence on each change), and the reader's presses and
// menu choices back into the program. Without a bus it does nothing.
class AccessibilityCompanion : public WindowCompanion {
 public:
  AccessibilityCompanion(App& app, std::string application)
      : app_(app), application_(std::move(application)), reader_(app) {}

  void Start(std::function<void()> wake) override;
  void Dispatch() override;
  void ScreenChanged() override;
  void HostFocus(bool focused) override;
  void Stop() override;

 private:
  // The window the reader's requests act on, as the page's do.
  Window* ActingWindow() const;
  void Leave(const std::string& why);

  App& app_;
  std::string application_;
  ScreenReader reader_;
  std::unique_ptr<AccessibilityBus> bus_;
  std::unique_ptr<BusWaiter> waiter_;
};

}  // namespace zentavo
