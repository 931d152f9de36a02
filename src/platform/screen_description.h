#pragma once

#include <string>
#include <vector>

#include "platform/menu.h"

// The screen in words, for a person who hears it rather than sees it: what
// the window in front offers, as plain data that a backend can show in its
// own way (a browser page as elements that a screen reader reads).
namespace zentavo {

struct DescribedButton {
  int id = 0;
  std::string label;
  bool enabled = true;  // false while the window takes no input
  bool focused = false;

  bool operator==(const DescribedButton& other) const;
};

struct ScreenDescription {
  std::vector<std::string> windows;      // titles of the open windows, bottom to top
  std::string title;                     // the window with the focus
  std::vector<DescribedButton> buttons;  // its push buttons, in Tab order
  std::vector<MenuItem> menu;            // its menu bar, grayed items included
  std::vector<std::string> texts;        // a dialog's static texts, in order
  bool minimized = false;

  bool operator==(const ScreenDescription& other) const;
  bool operator!=(const ScreenDescription& other) const { return !(*this == other); }
};

// One short sentence on what changed between two descriptions: a window
// opened (a dialog with its whole text) or closed, the screen minimized or
// restored; empty when none of these happened.
std::string DescribeChange(const ScreenDescription& before, const ScreenDescription& after);

// The text without the spaces that line it up on the screen: none at
// either end, one between words.
std::string SpokenText(const std::string& text);

}  // namespace zentavo
