/*
 * Gives the interface handlers their common steps: find the addressed node in the current tree,
 * report it gone, or send a reply. Handlers get the bus from their userdata, and nodes are looked
 * up anew for each call. The node pointers point into the bus's tree, so they must not be kept
 * once that tree is replaced.
 */
#include "platform/atspi/interface_replies.h"

namespace zentavo {

AccessibilityBus& BusOf(void* userdata) { return *static_cast<AccessibilityBus*>(userdata); }

const AccessibleNode* NodeOf(sd_bus_message* m, void* userdata) {
  const AccessibleTree& tree = BusOf(userdata).tree();
  const int index = tree.Find(sd_bus_message_get_path(m));
  return index < 0 ? nullptr : &tree.nodes[index];
}

const AccessibleNode* NodeAt(const char* path, void* userdata) {
  const AccessibleTree& tree = BusOf(userdata).tree();
  const int index = tree.Find(path);
  return index < 0 ? nullptr : &tree.nodes[index];
}

// Fills in error and returns a negative code, so a handler can end with "return Gone(error)".
int Gone(sd_bus_error* error) {
  return sd_bus_error_set(error, "org.freedesktop.DBus.Error.UnknownObject",
                          "The object is no longer on the screen");
}

namespace {

constexpr const char* kNullPath = "/org/a11y/atspi/null";

int AppendReference(sd_bus_message* m, const std::string& name, const std::string& path) {
  return sd_bus_message_append(m, "(so)", name.c_str(), path.c_str());
}

}  // namespace

int AppendNode(sd_bus_message* m, AccessibilityBus& bus, int index) {
  if (index < 0) return AppendReference(m, bus.unique_name(), kNullPath);
  return AppendReference(m, bus.unique_name(), bus.tree().nodes[index].path);
}

int AppendParent(sd_bus_message* m, AccessibilityBus& bus, const AccessibleNode& node) {
  // The application is the one node without a parent here. AppendNode would turn its -1 into the
  // null object, so it is handled first.
  if (node.parent < 0) return AppendReference(m, bus.registry_name(), bus.desktop_path());
  return AppendNode(m, bus, node.parent);
}

// Each step runs only if the one before succeeded, so a partly filled reply is never sent. The
// unref runs on every path and accepts null. fill is called before this returns, so it may capture
// locals by reference.
int ReplyWith(sd_bus_message* call, const std::function<int(sd_bus_message*)>& fill) {
  sd_bus_message* reply = nullptr;
  int r = sd_bus_message_new_method_return(call, &reply);
  if (r >= 0) r = fill(reply);
  if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
  sd_bus_message_unref(reply);
  return r;
}

}  // namespace zentavo
