/*
 * Makes file names for saved screens by joining a stem from the window's title to a time stamp.
 */
#include "system/screen_file_name.h"

#include <cctype>
#include <cstdio>

#include "shell/window_states.h"
#include "system/window_table.h"

namespace zentavo {

std::string WindowFileStem(int window_state) {
  if (!zentavo::window_state::IsAnalysisWindow(window_state)) return "zentavo-main-window";
  std::string stem = "zentavo";
  bool in_word = false;
  for (char c : AnalysisWindowFor(window_state).title) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      // The hyphen waits for the next word's first character, so quotes and spaces neither double
      // it nor leave one at the end.
      if (!in_word) stem += '-';
      stem += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      in_word = true;
    } else {
      in_word = false;
    }
  }
  return stem;
}

LocalTime LocalTimeOf(const std::tm& t) {
  // tm counts years from 1900 and months from 0: 126 and 11 give 2026 and 12.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::string ScreenFileName(int window_state, const LocalTime& t) {
  char when[40];
  std::snprintf(when, sizeof when, "-%04d-%02d-%02d-%02d%02d%02d.png", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return WindowFileStem(window_state) + when;
}

}  // namespace zentavo
