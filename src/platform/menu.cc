/*
 * Looks up a menu item by its command number, depth first through nested popups, so the first
 * match in menu order wins.
 */
#include "platform/menu.h"

namespace zentavo {
namespace {

const MenuItem* FindIn(const std::vector<MenuItem>& items, int command) {
  for (const MenuItem& item : items) {
    if (!item.IsPopup() && item.command == command) return &item;
    if (item.IsPopup()) {
      if (const MenuItem* found = FindIn(item.items, command)) return found;
    }
  }
  return nullptr;
}

}  // namespace

const MenuItem* Menu::Find(int command) const {
  // Popups carry command 0, so it names no item.
  if (command == 0) return nullptr;
  return FindIn(popups, command);
}

MenuItem* Menu::Find(int command) {
  return const_cast<MenuItem*>(static_cast<const Menu*>(this)->Find(command));
}

}  // namespace zentavo
