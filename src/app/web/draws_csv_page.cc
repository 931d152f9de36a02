#include "app/web/draws_csv_page.h"

#include <emscripten/emscripten.h>

#include "history/csv_draws.h"
#include "platform/web/page_js.h"

namespace zentavo {
namespace {

std::string DrawsText(int count) {
  return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

}  // namespace

void DrawsCsvPage::Listen() { zentavo_page_files_listen(this); }

void DrawsCsvPage::Download() {
  zentavo_page_download_text("zentavo-draws.csv", "text/csv", DrawsCsv(app_.history()).c_str());
  zentavo_page_files_result(
      1,
      ("Downloaded " + DrawsText(app_.history().DrawCount()) + " as zentavo-draws.csv.").c_str());
}

void DrawsCsvPage::Add(const std::string& file_name, std::string_view bytes) {
  auto refuse = [&](const std::string& why) {
    zentavo_page_files_result(0, (file_name + ": " + why + "; nothing was added.").c_str());
  };
  // The analysis windows draw from the history as it was when they opened.
  if (app_.state().WindowState != 0) {
    refuse(
        "close the open window first (Exit): draws are added while only the main window is open");
    return;
  }
  DrawHistory& history = app_.history();
  const CsvImportPlan plan = PlanCsvImport(bytes, history);
  if (!plan.faults.empty()) {
    std::string faults;
    for (const std::string& fault : plan.faults) faults += (faults.empty() ? "" : "\n") + fault;
    refuse(faults);
    return;
  }
  std::string error;
  if (!journal_.RecordAppends(plan.first_index, plan.draws, &error)) {
    refuse("the draws could not be kept in " + journal_.Name() + ": " + error);
    return;
  }
  for (const DrawRecord& record : plan.draws) history.Append(record);
  after_add_();
  const int last = plan.first_index + static_cast<int>(plan.draws.size()) - 1;
  zentavo_page_files_result(
      1, ("Added " + DrawsText(static_cast<int>(plan.draws.size())) + " from " + file_name + ", " +
          std::to_string(plan.first_index) + " to " + std::to_string(last) + "; " +
          DrawsText(history.DrawCount()) + " held.")
             .c_str());
}

}  // namespace zentavo

extern "C" {

EMSCRIPTEN_KEEPALIVE void zentavo_web_export_csv(void* page) {
  static_cast<zentavo::DrawsCsvPage*>(page)->Download();
}

EMSCRIPTEN_KEEPALIVE void zentavo_web_import_csv(void* page, const char* file_name,
                                                 const char* bytes, int size) {
  static_cast<zentavo::DrawsCsvPage*>(page)->Add(file_name, std::string_view(bytes, size));
}

}  // extern "C"
