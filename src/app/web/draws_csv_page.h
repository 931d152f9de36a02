#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/web/local_storage_journal.h"
#include "shell/app.h"

namespace zentavo {

// The two controls under the canvas: "Download draws (CSV)" gives every
// held draw in the format of `zentavo-cli export csv`, and "Add draws from a
// CSV file" adds draws all or nothing, with the checks and bounds of
// `zentavo-cli import csv`. The file is read and checked by a worker of the
// page (csv_upload.js), never on the page's own thread; the outcome, faults
// named, stands on the line under the controls.
class DrawsCsvPage {
 public:
  // after_add runs once draws have been added, for what shows the history
  // beside the canvas.
  DrawsCsvPage(App& app, LocalStorageJournal& journal, std::function<void()> after_add)
      : app_(app), journal_(journal), after_add_(std::move(after_add)) {}

  // Turns the controls on; only the tab that takes input may add draws.
  void Listen();
  void Download();
  // Whether a file of size bytes may be checked now; when not, says why.
  // When it may, held() gives the numbers of every held draw, six a draw,
  // for the check.
  bool Begin(const std::string& file_name, double size);
  const std::vector<uint8_t>& held() const { return held_; }
  // What the check of the file found: the draws to add from first_index
  // on, six numbers each, or the faults to show (one a line). They are
  // added only when the history is still the one that was checked.
  void Finish(const std::string& file_name, int first_index, const uint8_t* numbers, int count,
              const std::string& faults);

 private:
  void Refuse(const std::string& file_name, const std::string& why);

  App& app_;
  LocalStorageJournal& journal_;
  std::function<void()> after_add_;
  std::vector<uint8_t> held_;
  int checked_revision_ = -1;
};

}  // namespace zentavo
