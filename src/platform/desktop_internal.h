#pragma once

#include "platform/desktop.h"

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

// Frame geometry, in screen coordinates.
Rect CaptionRect(const Window& w);
// Empty for a window without a menu.
Rect MenuBarRect(const Window& w);

}  // namespace internal

}  // namespace zentavo
