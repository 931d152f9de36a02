#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/web/local_storage_journal.h"
#include "shell/app.h"

namespace zentavo {

// The two controls under the canvas: "Download draws (CSV)" gives every
// held draw in the format of `zentavo-cli export csv`, and "Add draws from a
// CSV file" adds draws all or nothing, with the checks of `zentavo-cli
// import csv`. The outcome, faults named, stands on the line under them.
class DrawsCsvPage {
 public:
  // after_add runs once draws have been added, for what shows the history
  // beside the canvas.
  DrawsCsvPage(App& app, LocalStorageJournal& journal, std::function<void()> after_add)
      : app_(app), journal_(journal), after_add_(std::move(after_add)) {}

  // Turns the controls on; only the tab that takes input may add draws.
  void Listen();
  void Download();
  void Add(const std::string& file_name, std::string_view bytes);

 private:
  App& app_;
  LocalStorageJournal& journal_;
  std::function<void()> after_add_;
};

}  // namespace zentavo
