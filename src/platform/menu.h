#pragma once

#include <string>
#include <vector>

// Menu bars and their popups, as plain data. Each window holds its own copy,
// so graying an item in one window leaves every other menu as it was.
namespace zentavo {

struct MenuItem {
  std::string text;
  int command = 0;              // 0 for a popup that holds items
  std::vector<MenuItem> items;  // the popup's items, sub-popups included
  bool grayed = false;

  bool IsPopup() const { return command == 0; }
  bool operator==(const MenuItem& other) const {
    return text == other.text && command == other.command && items == other.items &&
           grayed == other.grayed;
  }
};

struct Menu {
  std::vector<MenuItem> popups;  // menu-bar entries, left to right
  // Index of the first popup that stands at the right end of the bar
  // ("Help"); popups.size() when none does.
  size_t right_aligned_from = 0;

  bool Empty() const { return popups.empty(); }
  // The item carrying command, searched through every popup; nullptr if none.
  MenuItem* Find(int command);
  const MenuItem* Find(int command) const;
};

}  // namespace zentavo
