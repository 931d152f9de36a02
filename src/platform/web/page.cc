/*
 * Carries address parameters in from the page and status changes out to it; TakePageText copies a
 * malloc'd text and then frees it.
 */
#include "platform/web/page.h"

#include <cstdlib>

#include "platform/web/page_js.h"

namespace zentavo {

std::string TakePageText(char* text) {
  if (text == nullptr) return {};
  std::string s(text);
  std::free(text);
  return s;
}

std::optional<std::string> PageParameter(const std::string& name) {
  char* value = zentavo_page_parameter(name.c_str());
  // Tested before TakePageText, which would turn null into an empty string and hide that the
  // parameter is missing.
  if (value == nullptr) return std::nullopt;
  return TakePageText(value);
}

void ShowPageStatus(PageState state, const std::string& line) {
  const char* name = "running";
  switch (state) {
    case PageState::kRunning: name = "running"; break;
    case PageState::kWatching: name = "watching"; break;
    case PageState::kEnded: name = "ended"; break;
  }
  zentavo_page_status(name, line.c_str());
}

}  // namespace zentavo
