#pragma once

#include <string_view>

#include "platform/menu.h"

namespace zentavo {

// A fresh copy of the menu resource name ("menum", "menu1".."menu9",
// "menu0", "menu_1".."menu_3"); an empty menu for an unknown name.
Menu LoadMenuResource(std::string_view name);

}  // namespace zentavo
