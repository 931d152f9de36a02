#pragma once

#include <vector>

#include "platform/desktop.h"
#include "platform/menu_layout.h"

// Pieces of the desktop shared by its source files, not by its users.
namespace zentavo {
namespace internal {

inline constexpr int kBorder = 1;
inline constexpr int kDialogBorder = 4;
inline constexpr int kCaptionHeight = 19;  // 18 of bar and 1 of line
inline constexpr int kMenuHeight = 19;     // 18 of bar and 1 of line

// System-menu commands: negative, so they never meet a command number of
// the system.
inline constexpr int kSysRestore = -1;
inline constexpr int kSysMove = -2;
inline constexpr int kSysMinimize = -3;
inline constexpr int kSysClose = -4;

}  // namespace internal

struct Desktop::MenuTracking {
  struct Level {
    const std::vector<MenuItem>* items = nullptr;
    PopupLayout layout;
    int highlighted = -1;
  };
  Window* window = nullptr;
  bool system = false;        // the system menu rather than the menu bar
  int bar_index = -1;         // the lit menu-bar entry
  std::vector<Level> levels;  // open popups, outermost first
  std::vector<MenuItem> system_items;
  bool pointer_pressed = false;
};

struct Desktop::DragState {
  Window* window = nullptr;
  Point grab;  // pointer position relative to the frame's corner
};

}  // namespace zentavo
