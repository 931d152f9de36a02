#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/atspi/accessible_tree.h"
#include "platform/screen_description.h"

struct sd_bus;
struct sd_bus_slot;
struct sd_bus_message;

// The program on the Linux desktop's accessibility bus (AT-SPI2), spoken
// over D-Bus directly: it registers the application with the bus's
// registry, answers a screen reader's questions from the tree of the last
// screen shown, carries out the actions the reader asks for, and sends the
// events a reader follows (focus, states, windows, announcements). It knows
// nothing of what the windows show.
namespace zentavo {

class AccessibilityBus {
 public:
  // What a reader may ask of the program; each acts on the window with the
  // focus and answers whether it was done.
  struct Requests {
    std::function<bool(int id)> press_button;
    std::function<bool(int command)> choose_menu_command;
  };
  // What the loop waits for before it calls Process: the connection's file
  // descriptor ready for events (poll's), or timeout_usec (CLOCK_MONOTONIC,
  // UINT64_MAX for none) reached.
  struct Wait {
    int fd = -1;
    short events = 0;
    uint64_t timeout_usec = UINT64_MAX;
  };

  // Joins the bus of the desktop's session as application. nullptr when
  // there is none (no session bus, no accessibility bus on it,
  // NO_AT_BRIDGE=1), *why_not then empty, or when it will not take the
  // program, *why_not then saying why.
  static std::unique_ptr<AccessibilityBus> Join(const std::string& application, Requests requests,
                                                std::string* why_not);
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // Shows screen from now on and tells readers what changed since the last.
  void Show(const ScreenDescription& screen, const std::string& figures);
  // A sentence for readers to speak at once.
  void Announce(const std::string& sentence);
  // The host desktop gave the program's window the keyboard, or took it.
  void SetHostActive(bool active);

  Wait NextWait() const;
  // Handles what came in; false when the connection is gone.
  bool Process();

  // For the method handlers.
  const AccessibleTree& tree() const { return tree_; }
  const std::string& unique_name() const { return unique_name_; }
  const std::string& registry_name() const { return registry_name_; }
  const std::string& desktop_path() const { return desktop_path_; }
  bool Act(const AccessibleNode& node);
  void set_application_id(int id) { application_id_ = id; }
  int application_id() const { return application_id_; }

 private:
  AccessibilityBus(sd_bus* bus, const std::string& application, Requests requests);
  bool Register(std::string* why_not);
  AccessibleTree Build() const;
  void EmitObjectEvent(const std::string& path, const char* interface, const char* member,
                       const std::string& detail, int detail1, int detail2,
                       const std::function<int(sd_bus_message*)>& append_value);
  void EmitStateChanges(const AccessibleTree& before);
  void EmitFocus(int index);

  sd_bus* bus_;
  std::string application_;
  Requests requests_;
  std::string unique_name_;
  std::string registry_name_;
  std::string desktop_path_;
  int application_id_ = 0;
  std::vector<sd_bus_slot*> slots_;
  AccessibleTree tree_;
  ScreenDescription screen_;
  std::string figures_;
  std::string announced_;
  int window_generation_ = 0;
  bool shown_ = false;
  bool host_active_ = true;
};

}  // namespace zentavo
