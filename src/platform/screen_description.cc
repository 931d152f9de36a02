/*
 * Turns the difference between two screen descriptions into one sentence to be heard.
 * DescribeChange tests the minimized flag first, then whether there are fewer windows, then
 * whether the window list differs at all; the first test that holds picks the sentence. Titles and
 * dialog texts go through SpokenText on the way out. Nothing is kept between calls.
 */
#include "platform/screen_description.h"

#include <algorithm>
#include <cctype>

namespace zentavo {
namespace {

// The first title of before that after no longer holds, counting repeats.
std::string ClosedTitle(const std::vector<std::string>& before, std::vector<std::string> after) {
  for (const std::string& title : before) {
    auto it = std::find(after.begin(), after.end(), title);
    if (it == after.end()) return title;
    // A match uses up one entry, so {A, A} against {A} still yields A.
    after.erase(it);
  }
  return {};
}

std::string DialogWords(const ScreenDescription& d) {
  std::string texts;
  for (const std::string& text : d.texts) {
    std::string spoken = SpokenText(text);
    if (!spoken.empty()) texts += (texts.empty() ? "" : " ") + spoken;
  }
  std::string title = SpokenText(d.title);
  return title.empty() ? texts : title + ": " + texts;
}

}  // namespace

bool DescribedButton::operator==(const DescribedButton& other) const {
  return id == other.id && label == other.label && enabled == other.enabled &&
         focused == other.focused;
}

bool ScreenDescription::operator==(const ScreenDescription& other) const {
  return windows == other.windows && title == other.title && buttons == other.buttons &&
         menu == other.menu && texts == other.texts && minimized == other.minimized;
}

std::string SpokenText(const std::string& text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // The blank is only remembered here and written before the next word, so "  OK   now "
      // becomes "OK now".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::string DescribeChange(const ScreenDescription& before, const ScreenDescription& after) {
  if (after.minimized != before.minimized) {
    return SpokenText(after.title) + (after.minimized ? " minimized." : " restored.");
  }
  if (after.windows.size() < before.windows.size()) {
    return SpokenText(ClosedTitle(before.windows, after.windows)) + " closed, back to " +
           SpokenText(after.title) + ".";
  }
  // Same titles in the same order: a change of focus, buttons or texts alone stays silent.
  if (after.windows == before.windows) return {};
  if (!after.texts.empty()) return DialogWords(after);
  return SpokenText(after.title) + " opened.";
}

}  // namespace zentavo
