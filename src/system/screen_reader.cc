/*
 * Turns successive looks at the desktop into what a screen reader says. Each Look compares the new
 * screen, figures and selection with those stored by the last one, then stores the new ones for
 * the next.
 */
#include <utility>

#include "system/screen_reader.h"

#include "history/periods.h"
#include "system/clipboard_text.h"

namespace zentavo {
namespace {

// Empty for a code that is no period; the draw count is added only where the table gives a
// positive one.
std::string PeriodSpoken(int code) {
  if (!ValidPeriod(code)) return {};
  // "all draws" reads without "the".
  std::string words = std::string(PeriodDrawCount[code] > 0 ? "the " : "") + PeriodWords[code];
  if (PeriodDrawCount[code] > 0) words += ", " + std::to_string(PeriodDrawCount[code]) + " draws";
  return words;
}

void AddSentence(std::string& text, const std::string& sentence) {
  text += (text.empty() ? "" : " ") + sentence;
}

}  // namespace

ScreenReader::Selection ScreenReader::SelectionOf(const AppState& state) {
  return {state.TestedNumber, state.TimePeriod, state.date_texts.DrawDateText};
}

// Names just the fields that differ, in a fixed order. An invalid period or an emptied date is
// passed over in silence.
std::string ScreenReader::SelectionChange(const Selection& before, const Selection& after) {
  std::string text;
  if (after.tested_number != before.tested_number) {
    AddSentence(text, "Tested number " + std::to_string(after.tested_number) + ".");
  }
  if (after.time_period != before.time_period && ValidPeriod(after.time_period)) {
    AddSentence(text, "Period: " + PeriodSpoken(after.time_period) + ".");
  }
  if (after.draw_date != before.draw_date && !after.draw_date.empty()) {
    AddSentence(text, "Selected draw: " + SpokenText(after.draw_date) + ".");
  }
  return text;
}

bool ScreenReader::Look() {
  ScreenDescription screen = app_.desktop().Describe();
  std::string figures = WindowText(app_);
  Selection selection = SelectionOf(app_.state());
  const bool changed = !looked_ || screen != screen_ || figures != figures_;
  announcement_.clear();
  if (looked_) {
    // A window that opens or closes says so; the selection it brings is
    // in its figures.
    announcement_ = DescribeChange(screen_, screen);
    // The selection speaks only when the desktop had nothing to say and the windows are the same.
    if (announcement_.empty() && screen.windows == screen_.windows) {
      announcement_ = SelectionChange(selection_, selection);
    }
  }
  looked_ = true;
  // The old values are replaced only after the comparisons above. The selection is stored even
  // when it went unspoken, so it is not announced late.
  screen_ = std::move(screen);
  figures_ = std::move(figures);
  selection_ = std::move(selection);
  return changed || !announcement_.empty();
}

}  // namespace zentavo
