#pragma once

#include <string>

#include "platform/screen_description.h"

// The page's copy of the screen for screen readers, hidden from sight: the
// window in front as a heading, its buttons and menu bar as controls of the
// page that act on the program, its figures as a list; and the page's
// polite live region, which a screen reader reads out when it changes.
namespace zentavo {

void ShowScreenMirror(const ScreenDescription& screen, const std::string& figures);

void AnnounceOnPage(const std::string& sentence);

}  // namespace zentavo
