#pragma once

#include <string>
#include <utility>

#include "history/draw_history.h"
#include "platform/desktop.h"
#include "recording_store.h"
#include "shell/app.h"
#include "system/start_system.h"
#include "system_fixture.h"

namespace zentavo::testing {

// The program on a headless desktop, its saves going to a store that records
// them (or fails as told) in place of the journal.
struct StoredSystemFixture {
  explicit StoredSystemFixture(DrawHistory h = DrawHistory::BuiltIn())
      : history(std::move(h)), app(desktop, history, clock, &store) {
    StartSystem(app);
    desktop.Update();
  }

  // Runs an action script as zentavo-cli render does; fails the test on a
  // bad word or an unknown id.
  void Do(const std::string& script) { RunActions(desktop, script); }
  // The caption of the open dialog, or "" with none.
  std::string Dialog() const {
    const Window* d = desktop.ModalDialog();
    return d ? d->title() : "";
  }

  DrawHistory history;
  RecordingStore store;
  StepClock clock;
  Desktop desktop;
  App app;
};

}  // namespace zentavo::testing
