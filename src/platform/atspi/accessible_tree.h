#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_description.h"

// The screen as the accessibility bus shows it: a tree of objects, each with
// the role, name and states that a screen reader asks for. Plain data; the
// bus answers from it.
namespace zentavo {

// Numbers of the accessibility protocol's roles and states.
enum class AccessibleRole : uint32_t {
  kAlert = 2,
  kDialog = 16,
  kFrame = 23,
  kLabel = 29,
  kMenu = 33,
  kMenuBar = 34,
  kMenuItem = 35,
  kPushButton = 43,
  kText = 61,
  kApplication = 75,
  kNotification = 101,
};

enum class AccessibleState : uint32_t {
  kActive = 1,
  kEnabled = 8,
  kFocusable = 11,
  kFocused = 12,
  kIconified = 15,
  kModal = 16,
  kMultiLine = 17,
  kSensitive = 24,
  kShowing = 25,
  kVisible = 30,
  kReadOnly = 43,
};

// What an object's one action does in the program.
enum class AccessibleAction { kNone, kPress, kChoose };

struct AccessibleNode {
  std::string path;  // the object's path on the bus
  AccessibleRole role = AccessibleRole::kLabel;
  std::string name;
  std::vector<AccessibleState> states;
  int parent = -1;  // index in the tree; -1 for the application
  std::vector<int> children;
  AccessibleAction action = AccessibleAction::kNone;
  int command = 0;  // the button's id or the menu item's command
  bool has_text = false;
  std::string text;  // what the text interface gives, when has_text

  bool Has(AccessibleState state) const;
};

// Node 0 is the application, node 1 its frame.
struct AccessibleTree {
  std::vector<AccessibleNode> nodes;

  // -1 when no node has that path.
  int Find(const std::string& path) const;
  // The focused push button; -1 when none has the focus.
  int Focused() const;
};

constexpr const char* kApplicationPath = "/org/a11y/atspi/accessible/root";
// Objects other than the application live under this prefix.
constexpr const char* kObjectPathPrefix = "/org/a11y/atspi/accessible";

// The tree for screen: the frame is named after the window with the focus
// and holds its menu bar, its push buttons in Tab order (or its dialog, with
// the dialog's texts and buttons), its figures as a read-only text, and a
// notification with the last sentence announced, once there is one.
// window_generation goes into the
// paths of everything inside the frame, so that a window that replaces
// another gets objects of its own.
AccessibleTree BuildAccessibleTree(const std::string& application, const ScreenDescription& screen,
                                   const std::string& figures, const std::string& announced,
                                   int window_generation);

}  // namespace zentavo
