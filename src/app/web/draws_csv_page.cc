/*
 * Offers the held draws as a CSV download and adds draws from a file in two steps, with the check
 * of the file between them. Begin copies the held numbers and notes the history's revision; Finish
 * adds the checked draws only if that revision still stands. Each outcome, good or bad, goes to
 * the page as one message. The exported C functions cast the page pointer back and pass the call
 * on.
 */
#include "app/web/draws_csv_page.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include "history/csv_draws.h"
#include "platform/web/page_js.h"

namespace zentavo {
namespace {

std::string DrawsText(int count) {
  return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

}  // namespace

// The page receives this object's address, so the object must stay in place while the page can
// call back.
void DrawsCsvPage::Listen() { zentavo_page_files_listen(this); }

void DrawsCsvPage::Download() {
  zentavo_page_download_text("zentavo-draws.csv", "text/csv", DrawsCsv(app_.history()).c_str());
  zentavo_page_files_result(
      1,
      ("Downloaded " + DrawsText(app_.history().DrawCount()) + " as zentavo-draws.csv.").c_str());
}

void DrawsCsvPage::Refuse(const std::string& file_name, const std::string& why) {
  zentavo_page_files_result(0, (file_name + ": " + why + "; nothing was added.").c_str());
}

bool DrawsCsvPage::Begin(const std::string& file_name, double size) {
  // The analysis windows draw from the history as it was when they opened.
  if (app_.state().WindowState != 0) {
    Refuse(
        file_name,
        "close the open window first (Exit): draws are added while only the main window is open");
    return false;
  }
  // The size stays a double, so a file too large for an int is still compared and printed
  // correctly.
  if (size > static_cast<double>(kMaxDrawsCsvBytes)) {
    char bytes[32];
    std::snprintf(bytes, sizeof bytes, "%.0f", size);
    Refuse(file_name, "it is larger than " + std::to_string(kMaxDrawsCsvBytes >> 20) + " MiB (" +
                          bytes + " bytes)");
    return false;
  }
  const DrawHistory& history = app_.history();
  held_.clear();
  for (int i = 0; i < history.DrawCount(); ++i) {
    const DrawRecord& draw = history.Archive(i);
    held_.insert(held_.end(), draw.numbers.begin(), draw.numbers.end());
  }
  checked_revision_ = history.Revision();
  return true;
}

void DrawsCsvPage::Finish(const std::string& file_name, int first_index, const uint8_t* numbers,
                          int count, const std::string& faults) {
  // Emptied on every path, refusals included; the pointer that zentavo_web_csv_begin returned must
  // not be read from here on.
  held_.clear();
  if (!faults.empty()) {
    Refuse(file_name, faults);
    return;
  }
  // Asked again because a window may have opened since Begin.
  if (app_.state().WindowState != 0) {
    Refuse(
        file_name,
        "close the open window first (Exit): draws are added while only the main window is open");
    return;
  }
  DrawHistory& history = app_.history();
  // The new draws are numbered from first_index, so it must equal the present count or the journal
  // and the history would disagree on their places.
  if (history.Revision() != checked_revision_ || history.DrawCount() != first_index) {
    Refuse(file_name, "draws were entered while the file was checked; add it again");
    return;
  }
  std::vector<DrawRecord> draws(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 6; ++k) draws[i].numbers[k] = numbers[6 * i + k];
  }
  if (draws.empty()) {
    zentavo_page_files_result(
        1, ("Nothing to add from " + file_name + ": every row is a draw held already; " +
            DrawsText(history.DrawCount()) + " held.")
               .c_str());
    return;
  }
  std::string error;
  // The journal comes first: when it fails, the history is still untouched and the refusal's
  // "nothing was added" holds.
  if (!journal_.RecordAppends(first_index, draws, &error)) {
    Refuse(file_name, "the draws could not be kept in " + journal_.Name() + ": " + error);
    return;
  }
  for (const DrawRecord& record : draws) history.Append(record);
  after_add_();
  // With first_index 500 and 3 draws, the message says 500 to 502.
  const int last = first_index + count - 1;
  zentavo_page_files_result(
      1, ("Added " + DrawsText(count) + " from " + file_name + ", " + std::to_string(first_index) +
          " to " + std::to_string(last) + "; " + DrawsText(history.DrawCount()) + " held.")
             .c_str());
}

}  // namespace zentavo

extern "C" {

EMSCRIPTEN_KEEPALIVE void zentavo_web_export_csv(void* page) {
  static_cast<zentavo::DrawsCsvPage*>(page)->Download();
}

// The numbers of every held draw when the file may be checked; null when
// it may not, and the page says why.
EMSCRIPTEN_KEEPALIVE const uint8_t* zentavo_web_csv_begin(void* page, const char* file_name,
                                                          double size) {
  auto* csv = static_cast<zentavo::DrawsCsvPage*>(page);
  return csv->Begin(file_name, size) ? csv->held().data() : nullptr;
}

// Six bytes a draw, so 18 bytes are 3 draws; it gives 0 once Finish has run.
EMSCRIPTEN_KEEPALIVE int zentavo_web_csv_held_count(void* page) {
  return static_cast<int>(static_cast<zentavo::DrawsCsvPage*>(page)->held().size() / 6);
}

EMSCRIPTEN_KEEPALIVE void zentavo_web_csv_finish(void* page, const char* file_name, int first_index,
                                                 const uint8_t* numbers, int count,
                                                 const char* faults) {
  static_cast<zentavo::DrawsCsvPage*>(page)->Finish(file_name, first_index, numbers, count, faults);
}

}  // extern "C"
