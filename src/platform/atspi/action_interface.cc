// The protocol's Action interface: one action, "click", that presses the
// button or chooses the menu item.
#include "platform/atspi/interface_tables.h"

#include "platform/atspi/interface_replies.h"

namespace zentavo {
namespace {

int GetNActions(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                sd_bus_error*) {
  return sd_bus_message_append(reply, "i", 1);
}

// Shared by the handlers that take an action index and return a string. Only index 0 yields the
// word; another index still gets a successful reply, not an error. A failed read returns its
// negative code, which sd-bus turns into an error reply.
int ActionWord(sd_bus_message* m, const char* word) {
  int i = 0;
  int r = sd_bus_message_read(m, "i", &i);
  if (r < 0) return r;
  return sd_bus_reply_method_return(m, "s", i == 0 ? word : "");
}

int GetActionName(sd_bus_message* m, void*, sd_bus_error*) { return ActionWord(m, "click"); }

int GetActionDescription(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  // Any action other than kPress gets the menu wording, so a new kind of action needs a case here.
  return ActionWord(
      m, node->action == AccessibleAction::kPress ? "Presses the button" : "Chooses the menu item");
}

int GetKeyBinding(sd_bus_message* m, void*, sd_bus_error*) { return ActionWord(m, ""); }

int GetActions(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m, [](sd_bus_message* reply) {
    // The 1 is the array's length, and the three strings after it are the fields of its single
    // struct.
    return sd_bus_message_append(reply, "a(sss)", 1, "click", "", "");
  });
}

int DoAction(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int i = 0;
  int r = sd_bus_message_read(m, "i", &i);
  if (r < 0) return r;
  // The action replaces the tree: the node is copied first.
  const AccessibleNode acted = *node;
  // Act runs only for index 0; for another index the caller gets false and nothing happens. node
  // must not be used after this call.
  const bool done = i == 0 && BusOf(userdata).Act(acted);
  return sd_bus_reply_method_return(m, "b", done);
}

}  // namespace

// sd-bus needs the start and end entries around the table. The handlers cast their userdata to
// AccessibilityBus, so the table must be registered with that pointer.
const sd_bus_vtable kActionTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("NActions", "i", GetNActions, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("GetDescription", "i", "s", GetActionDescription, 0),
    SD_BUS_METHOD("GetName", "i", "s", GetActionName, 0),
    SD_BUS_METHOD("GetLocalizedName", "i", "s", GetActionName, 0),
    SD_BUS_METHOD("GetKeyBinding", "i", "s", GetKeyBinding, 0),
    SD_BUS_METHOD("GetActions", "", "a(sss)", GetActions, 0),
    SD_BUS_METHOD("DoAction", "i", "b", DoAction, 0),
    SD_BUS_VTABLE_END};

}  // namespace zentavo
