/*
 * Joins the accessibility bus, keeps a tree of the screen last shown and turns changes to it into
 * D-Bus signals. Join finds the address, connects and registers; all later traffic runs over that
 * one connection. Show, SetHostActive and Announce each store their input first, rebuild tree_
 * through Build and then send events, so a reader that asks back after an event is answered from
 * the new tree. The owner's loop waits on what NextWait returns and then calls Process, which
 * dispatches incoming requests to the handlers.
 */
#include "platform/atspi/accessibility_bus.h"

#include <poll.h>
#include <systemd/sd-bus.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/atspi/accessible_interfaces.h"
#include "platform/atspi/accessible_text.h"

namespace zentavo {
namespace {

constexpr const char* kRegistry = "org.a11y.atspi.Registry";
constexpr const char* kEventObject = "org.a11y.atspi.Event.Object";
// A bus that does not answer within this long is taken as none: the
// window must not wait on it.
constexpr uint64_t kCallTimeoutUsec = 3'000'000;

// The error is set when the other side answered with one or sd-bus filled it in; otherwise only r,
// a negative errno, tells what failed. An error may carry a name without a message.
std::string ErrorText(const sd_bus_error& error, int r) {
  if (sd_bus_error_is_set(&error)) return error.message ? error.message : error.name;
  return std::strerror(-r);
}

// Where the accessibility bus is: given outright, or asked of the
// session's bus, which starts it when it is not running yet. A session
// without one is no fault: false, and nothing to say.
bool FindAccessibilityBus(std::string* address) {
  // A variable that is set but empty counts as not set.
  if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) {
    *address = given;
    return true;
  }
  const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Checked before connecting because sd_bus_open_user does not need this variable: without it, it
  // would try the user bus in the runtime directory.
  if (!session || !*session) return false;
  sd_bus* bus = nullptr;
  if (sd_bus_open_user(&bus) < 0) return false;
  // The limit belongs to a connection, so this short-lived one needs it as much as the one Connect
  // makes.
  sd_bus_set_method_call_timeout(bus, kCallTimeoutUsec);
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int r = sd_bus_call_method(bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                             &error, &reply, "");
  const char* found = nullptr;
  if (r >= 0) r = sd_bus_message_read(reply, "s", &found);
  // found points into reply, so the address is copied before the reply is released.
  if (r >= 0 && found) *address = found;
  // Success and failure share this cleanup: an error that was never set and a null reply are both
  // accepted here.
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_flush_close_unref(bus);
  return r >= 0 && !address->empty();
}

// Returns a started connection that the caller owns, or nullptr with the reason in why_not. The
// first step that fails leaves its negative errno in r, and the later steps are then skipped.
sd_bus* Connect(const std::string& address, std::string* why_not) {
  sd_bus* bus = nullptr;
  int r = sd_bus_new(&bus);
  if (r >= 0) r = sd_bus_set_address(bus, address.c_str());
  // As a bus client the connection says Hello to the bus when it starts and is given its unique
  // name, which Register and the child events send out.
  if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
  if (r >= 0) r = sd_bus_set_method_call_timeout(bus, kCallTimeoutUsec);
  if (r >= 0) r = sd_bus_start(bus);
  if (r < 0) {
    *why_not = std::string("the accessibility bus cannot be reached: ") + std::strerror(-r);
    sd_bus_unref(bus);
    return nullptr;
  }
  return bus;
}

// Appends the integer 0 as the variant of an event that has no value to tell, because the event's
// layout needs a variant in that place.
int AppendNothing(sd_bus_message* m) { return sd_bus_message_append(m, "v", "i", 0); }

}  // namespace

std::unique_ptr<AccessibilityBus> AccessibilityBus::Join(const std::string& application,
                                                         Requests requests, std::string* why_not) {
  // The switch that every toolkit's bridge honours.
  why_not->clear();
  // Only the exact value 1 switches the bridge off; with 0 or an empty value the program still
  // joins.
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::strcmp(off, "1") == 0)
    return nullptr;
  std::string address;
  if (!FindAccessibilityBus(&address)) return nullptr;
  sd_bus* bus = Connect(address, why_not);
  if (!bus) return nullptr;
  // From here joined owns bus, so a failed Register closes the connection through the destructor.
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<AccessibilityBus> joined(
      new AccessibilityBus(bus, application, std::move(requests)));
  if (!joined->Register(why_not)) return nullptr;
  return joined;
}

// Takes ownership of bus. The tree is built at once from the still empty screen, so that questions
// arriving before the first Show have a tree to be answered from.
AccessibilityBus::AccessibilityBus(sd_bus* bus, const std::string& application, Requests requests)
    : bus_(bus), application_(application), requests_(std::move(requests)) {
  const char* name = nullptr;
  if (sd_bus_get_unique_name(bus_, &name) >= 0 && name) unique_name_ = name;
  tree_ = Build();
}

AccessibilityBus::~AccessibilityBus() {
  // A slot holds a reference to its connection, so the slots are released before the connection is
  // closed.
  for (sd_bus_slot* slot : slots_) sd_bus_slot_unref(slot);
  sd_bus_flush_close_unref(bus_);
}

// The registry embeds the application in the desktop, which readers walk.
bool AccessibilityBus::Register(std::string* why_not) {
  // The interfaces go on before the registry hears of the program, so that whoever learns of it
  // from there finds objects that answer.
  if (!AddAccessibleInterfaces(bus_, this, &slots_, why_not)) return false;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  // Embed sends the program's own reference, its unique name and root path, and gets back the
  // reference of the desktop object it now belongs to.
  int r = sd_bus_call_method(bus_, kRegistry, kApplicationPath, "org.a11y.atspi.Socket", "Embed",
                             &error, &reply, "(so)", unique_name_.c_str(), kApplicationPath);
  const char* name = nullptr;
  const char* path = nullptr;
  if (r >= 0) r = sd_bus_message_read(reply, "(so)", &name, &path);
  if (r >= 0) {
    // name and path point into reply, so they are copied before it is released below.
    registry_name_ = name;
    desktop_path_ = path;
  } else {
    *why_not = "the accessibility registry did not take the program: " + ErrorText(error, r);
  }
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  return r >= 0;
}

// Compares screen and figures with the stored ones and returns without an event when nothing
// differs. Otherwise it rebuilds the tree and reports in a fixed order: children removed, children
// added, the new title, window activation, state and text changes, and last the focus.
void AccessibilityBus::Show(const ScreenDescription& screen, const std::string& figures) {
  // Another window in front, or one more or fewer: new objects for it.
  const bool new_window =
      !shown_ || screen.windows != screen_.windows || screen.title != screen_.title;
  const bool new_figures = figures != figures_;
  if (shown_ && !new_window && !new_figures && screen == screen_) return;
  // Raised before Build, which hands the generation to the new tree.
  if (new_window) ++window_generation_;
  const bool first = !shown_;
  shown_ = true;
  screen_ = screen;
  figures_ = figures;
  // The old tree is set aside before Build replaces it, since every event below comes from
  // comparing the two.
  AccessibleTree before = std::move(tree_);
  tree_ = Build();
  // Node 0 is the application and node 1 its window frame. The reference holds for the rest of
  // this call because tree_ is not assigned again.
  const AccessibleNode& frame = tree_.nodes[1];
  if (new_window) {
    const std::vector<int>& gone = before.nodes[1].children;
    // A removed child is reported with its place in the old list, not shifted by earlier removals:
    // if A, B and C were there and only B stays, the events carry 0 and 2.
    for (size_t i = 0; i < gone.size(); ++i) {
      const std::string& path = before.nodes[gone[i]].path;
      if (tree_.Find(path) >= 0) continue;
      EmitObjectEvent(frame.path, kEventObject, "ChildrenChanged", "remove", static_cast<int>(i), 0,
                      [&](sd_bus_message* m) {
                        return sd_bus_message_append(m, "v", "(so)", unique_name_.c_str(),
                                                     path.c_str());
                      });
    }
    const std::vector<int>& children = frame.children;
    // Additions follow the removals and carry the place in the new list. If the children are now
    // B, D and E and B was there before, D goes out with 1 and E with 2.
    for (size_t i = 0; i < children.size(); ++i) {
      const std::string& path = tree_.nodes[children[i]].path;
      if (before.Find(path) >= 0) continue;
      EmitObjectEvent(frame.path, kEventObject, "ChildrenChanged", "add", static_cast<int>(i), 0,
                      [&](sd_bus_message* m) {
                        return sd_bus_message_append(m, "v", "(so)", unique_name_.c_str(),
                                                     path.c_str());
                      });
    }
    if (frame.name != before.nodes[1].name) {
      EmitObjectEvent(frame.path, kEventObject, "PropertyChange", "accessible-name", 0, 0,
                      [&](sd_bus_message* m) {
                        return sd_bus_message_append(m, "v", "s", frame.name.c_str());
                      });
    }
  }
  // The host window is the reader's active window from the start; a new
  // window in it without a focused button is where the reader's focus is.
  if (host_active_ && (first || (new_window && tree_.Focused() < 0)))
    EmitObjectEvent(
        frame.path, "org.a11y.atspi.Event.Window", "Activate", "", 0, 0,
        [&](sd_bus_message* m) { return sd_bus_message_append(m, "v", "s", frame.name.c_str()); });
  EmitStateChanges(before);
  // The focus is compared by path, since an index may stand for another object after a rebuild.
  // EmitStateChanges passes over objects that are new, so for a focused button in a new window
  // this is the event that tells of it.
  const int focused = tree_.Focused();
  const int was_focused = before.Focused();
  if (focused >= 0 &&
      (was_focused < 0 || before.nodes[was_focused].path != tree_.nodes[focused].path))
    EmitFocus(focused);
}

// Builds from the stored members alone, so callers must update those first. It leaves tree_
// untouched, which lets them compare the old tree with the result.
AccessibleTree AccessibilityBus::Build() const {
  AccessibleTree tree =
      BuildAccessibleTree(application_, screen_, figures_, announced_, window_generation_);
  if (!host_active_) {
    std::vector<AccessibleState>& states = tree.nodes[1].states;
    // While the host window is inactive the frame must not claim to be active. The erase relies on
    // the frame's states containing kActive.
    states.erase(std::find(states.begin(), states.end(), AccessibleState::kActive));
  }
  return tree;
}

// A repeated call with the same value sends nothing.
void AccessibilityBus::SetHostActive(bool active) {
  if (active == host_active_) return;
  host_active_ = active;
  AccessibleTree before = tree_;
  tree_ = Build();
  const AccessibleNode& frame = tree_.nodes[1];
  EmitObjectEvent(
      frame.path, "org.a11y.atspi.Event.Window", active ? "Activate" : "Deactivate", "", 0, 0,
      [&](sd_bus_message* m) { return sd_bus_message_append(m, "v", "s", frame.name.c_str()); });
  // Build gives the frame kActive only while the host is active, so this comparison also sends the
  // frame's "active" change.
  EmitStateChanges(before);
  // Back in the window, the reader hears where the focus is.
  const int focused = tree_.Focused();
  if (active && focused >= 0) EmitFocus(focused);
}

// Sends the state and text changes of objects present in both trees, matched by path. An object
// found only in tree_ has no former state to compare and is passed over.
void AccessibilityBus::EmitStateChanges(const AccessibleTree& before) {
  // kFollowed and kFollowedNames are read with the same index, so a state added to one needs its
  // name at the same place in the other.
  static constexpr AccessibleState kFollowed[] = {
      AccessibleState::kFocused,   AccessibleState::kEnabled, AccessibleState::kSensitive,
      AccessibleState::kIconified, AccessibleState::kShowing, AccessibleState::kActive};
  static constexpr const char* kFollowedNames[] = {"focused",   "enabled", "sensitive",
                                                   "iconified", "showing", "active"};
  for (const AccessibleNode& node : tree_.nodes) {
    const int old = before.Find(node.path);
    if (old < 0) continue;
    const AccessibleNode& was = before.nodes[old];
    for (size_t i = 0; i < std::size(kFollowed); ++i) {
      if (node.Has(kFollowed[i]) == was.Has(kFollowed[i])) continue;
      EmitObjectEvent(node.path, kEventObject, "StateChanged", kFollowedNames[i],
                      node.Has(kFollowed[i]) ? 1 : 0, 0, AppendNothing);
    }
    // A changed text is reported as replaced whole: first the old text deleted from offset 0, then
    // the new one inserted there. The lengths are counted in characters, not in the bytes of the
    // string.
    if (node.has_text && node.text != was.text) {
      EmitObjectEvent(node.path, kEventObject, "TextChanged", "delete", 0,
                      AccessibleText(was.text).CharacterCount(), [&](sd_bus_message* m) {
                        return sd_bus_message_append(m, "v", "s", was.text.c_str());
                      });
      EmitObjectEvent(node.path, kEventObject, "TextChanged", "insert", 0,
                      AccessibleText(node.text).CharacterCount(), [&](sd_bus_message* m) {
                        return sd_bus_message_append(m, "v", "s", node.text.c_str());
                      });
    }
  }
}

// index must be a valid place in tree_.nodes; callers check that Focused did not return a negative
// value.
void AccessibilityBus::EmitFocus(int index) {
  const std::string& path = tree_.nodes[index].path;
  EmitObjectEvent(path, "org.a11y.atspi.Event.Focus", "Focus", "", 0, 0, AppendNothing);
}

// The first sentence brings a notice object into the tree, reported as a new child; later
// sentences rename that object. An empty sentence is dropped, because an empty announced_ stands
// for no notice yet and would make the next one count as first again.
void AccessibilityBus::Announce(const std::string& sentence) {
  if (sentence.empty()) return;
  const bool first = announced_.empty();
  announced_ = sentence;
  tree_ = Build();
  const AccessibleNode& frame = tree_.nodes[1];
  // Relies on the tree placing the notice last among the frame's children whenever announced_ is
  // not empty.
  const int index = frame.children.back();
  const AccessibleNode& notice = tree_.nodes[index];
  if (first) {
    EmitObjectEvent(frame.path, kEventObject, "ChildrenChanged", "add",
                    static_cast<int>(frame.children.size()) - 1, 0, [&](sd_bus_message* m) {
                      return sd_bus_message_append(m, "v", "(so)", unique_name_.c_str(),
                                                   notice.path.c_str());
                    });
  } else {
    EmitObjectEvent(
        notice.path, kEventObject, "PropertyChange", "accessible-name", 0, 0,
        [&](sd_bus_message* m) { return sd_bus_message_append(m, "v", "s", notice.name.c_str()); });
  }
  // A notification that shows is what readers speak at once.
  EmitObjectEvent(notice.path, kEventObject, "StateChanged", "showing", 1, 0, AppendNothing);
}

// Sends one signal in the layout all these events share: the detail string, two integers, one
// variant and a dictionary, left empty here. append_value must add exactly the variant and return
// a negative errno on failure; a signal that could not be built in full is not sent.
void AccessibilityBus::EmitObjectEvent(const std::string& path, const char* interface,
                                       const char* member, const std::string& detail, int detail1,
                                       int detail2,
                                       const std::function<int(sd_bus_message*)>& append_value) {
  sd_bus_message* m = nullptr;
  int r = sd_bus_message_new_signal(bus_, &m, path.c_str(), interface, member);
  if (r >= 0) r = sd_bus_message_append(m, "sii", detail.c_str(), detail1, detail2);
  if (r >= 0) r = append_value(m);
  if (r >= 0) r = sd_bus_message_append(m, "a{sv}", 0);
  // A reader that misses an event asks again; the program goes on.
  if (r >= 0) sd_bus_send(bus_, m, nullptr);
  sd_bus_message_unref(m);
}

// Passes a reader's request on by the node's kind of action and returns the answer of the
// callback. Both callbacks must be set, since calling an empty std::function throws.
bool AccessibilityBus::Act(const AccessibleNode& node) {
  switch (node.action) {
    case AccessibleAction::kPress: return requests_.press_button(node.command);
    case AccessibleAction::kChoose: return requests_.choose_menu_command(node.command);
    case AccessibleAction::kNone: break;
  }
  return false;
}

// The wanted events and the deadline change as messages are queued and calls expire, so this is
// asked anew before each wait. If sd-bus cannot name the events, waiting for input is the
// fallback; if it gives no deadline, UINT64_MAX stays.
AccessibilityBus::Wait AccessibilityBus::NextWait() const {
  Wait wait;
  wait.fd = sd_bus_get_fd(bus_);
  const int events = sd_bus_get_events(bus_);
  wait.events = events < 0 ? POLLIN : static_cast<short>(events);
  uint64_t timeout = UINT64_MAX;
  if (sd_bus_get_timeout(bus_, &timeout) >= 0) wait.timeout_usec = timeout;
  return wait;
}

bool AccessibilityBus::Process() {
  int r;
  // Each call handles one step and returns a positive number while there may be more. Draining
  // matters because messages already read from the socket no longer make its descriptor readable.
  // Zero means nothing is left, a negative value that the connection failed.
  while ((r = sd_bus_process(bus_, nullptr)) > 0) {
  }
  return r >= 0;
}

}  // namespace zentavo
