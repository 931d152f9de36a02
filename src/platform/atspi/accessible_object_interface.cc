// The protocol's Accessible interface on every object, Application on the
// root, and an empty Cache: readers ask as they go.
#include "platform/atspi/interface_tables.h"

#include <cstdint>

#include "platform/atspi/interface_replies.h"

namespace zentavo {
namespace {

// --- Accessible --------------------------------------------------------

int GetName(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
            void* userdata, sd_bus_error* error) {
  // A reader may still hold the path of an object from an earlier tree, so each handler that needs
  // the node looks it up afresh and must allow for finding none.
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node) return Gone(error);
  return sd_bus_message_append(reply, "s", node->name.c_str());
}

// Answers Description, HelpText and AccessibleId alike: the properties exist, with nothing in
// them.
int GetEmptyString(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
  return sd_bus_message_append(reply, "s", "");
}

int GetLocale(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
              sd_bus_error*) {
  return sd_bus_message_append(reply, "s", "en");
}

int GetParent(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
              void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node) return Gone(error);
  return AppendParent(reply, BusOf(userdata), *node);
}

int GetChildCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
                  void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node) return Gone(error);
  // The cast is needed because sd_bus_message_append takes variable arguments and reads an int for
  // "i"; a size_t would not match.
  return sd_bus_message_append(reply, "i", static_cast<int>(node->children.size()));
}

int GetChildAtIndex(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int i = 0;
  int r = sd_bus_message_read(m, "i", &i);
  if (r < 0) return r;
  // An index out of range is not an error here but becomes -1, which AppendNode is left to write.
  // With three children, 0 to 2 give a child, while 3 and -1 both give -1.
  const int child = i >= 0 && i < static_cast<int>(node->children.size()) ? node->children[i] : -1;
  return ReplyWith(
      m, [&](sd_bus_message* reply) { return AppendNode(reply, BusOf(userdata), child); });
}

int GetChildren(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return ReplyWith(m, [&](sd_bus_message* reply) {
    // The array is opened and closed even when there are no children, so such an object answers
    // with an empty list. After a failed append the remaining children are skipped and the error
    // is returned.
    int r = sd_bus_message_open_container(reply, 'a', "(so)");
    for (int child : node->children) {
      if (r >= 0) r = AppendNode(reply, BusOf(userdata), child);
    }
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

int GetIndexInParent(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  // Stays -1 for the root, which has no parent.
  int index = -1;
  if (node->parent >= 0) {
    const AccessibleTree& tree = BusOf(userdata).tree();
    const std::vector<int>& siblings = tree.nodes[node->parent].children;
    for (size_t i = 0; i < siblings.size(); ++i) {
      // Nodes are told apart by address, so node must point into this same tree and not be a copy.
      if (&tree.nodes[siblings[i]] == node) index = static_cast<int>(i);
    }
  }
  return sd_bus_reply_method_return(m, "i", index);
}

// Answers with an empty set for every object. No lookup is needed, since Find<Any> has already
// turned away paths without a node.
int GetRelationSet(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m, [](sd_bus_message* reply) {
    int r = sd_bus_message_open_container(reply, 'a', "(ua(so))");
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

int GetRole(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  // The enum's number goes out as it is, so the values of AccessibleRole must be the protocol's
  // own role numbers.
  return sd_bus_reply_method_return(m, "u", static_cast<uint32_t>(node->role));
}

// There is no default case, so that a compiler can warn when a new role lacks its name; a value
// outside the list ends as "unknown".
const char* RoleName(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::kAlert: return "alert";
    case AccessibleRole::kDialog: return "dialog";
    case AccessibleRole::kFrame: return "frame";
    case AccessibleRole::kLabel: return "label";
    case AccessibleRole::kMenu: return "menu";
    case AccessibleRole::kMenuBar: return "menu bar";
    case AccessibleRole::kMenuItem: return "menu item";
    case AccessibleRole::kPushButton: return "push button";
    case AccessibleRole::kNotification: return "notification";
    case AccessibleRole::kText: return "text";
    case AccessibleRole::kApplication: return "application";
  }
  return "unknown";
}

// Serves GetLocalizedRoleName too, as the program reports English as its only locale.
int GetRoleName(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return sd_bus_reply_method_return(m, "s", RoleName(node->role));
}

int GetState(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  // The states travel as a set of 64 bits in two 32-bit words, the low word first. A state
  // numbered 34 falls in word 34 / 32 = 1 at bit 34 % 32 = 2, which adds 4 to words[1]. State
  // numbers must stay below 64, or the index would pass the end of the array.
  uint32_t words[2] = {0, 0};
  for (AccessibleState s : node->states) {
    const uint32_t bit = static_cast<uint32_t>(s);
    words[bit / 32] |= 1u << (bit % 32);
  }
  return ReplyWith(m, [&](sd_bus_message* reply) {
    // The 2 is the element count that an array type in the format takes before its elements.
    return sd_bus_message_append(reply, "au", 2, words[0], words[1]);
  });
}

int GetAttributes(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  // The node is looked up only to learn whether it still exists; the attributes are an empty
  // dictionary for every object.
  if (!NodeOf(m, userdata)) return Gone(error);
  return ReplyWith(m,
                   [](sd_bus_message* reply) { return sd_bus_message_append(reply, "a{ss}", 0); });
}

int GetApplication(sd_bus_message* m, void* userdata, sd_bus_error*) {
  // Index 0 is the root of the tree, so every object names the same application.
  return ReplyWith(m, [&](sd_bus_message* reply) { return AppendNode(reply, BusOf(userdata), 0); });
}

int GetInterfaces(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return ReplyWith(m, [&](sd_bus_message* reply) {
    // The conditions below repeat the predicates that Find uses when the interfaces are attached.
    // If the two drift apart, a reader is told of an interface whose calls are then refused, or
    // never learns of one that works.
    int r = sd_bus_message_open_container(reply, 'a', "s");
    if (r >= 0) r = sd_bus_message_append(reply, "s", kAccessibleInterface);
    if (r >= 0 && node->parent < 0) r = sd_bus_message_append(reply, "s", kApplicationInterface);
    if (r >= 0 && node->action != AccessibleAction::kNone)
      r = sd_bus_message_append(reply, "s", kActionInterface);
    if (r >= 0 && node->has_text) r = sd_bus_message_append(reply, "s", kTextInterface);
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

// --- Application -------------------------------------------------------

int GetToolkitName(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
  return sd_bus_message_append(reply, "s", "zentavo");
}

int GetAtspiVersion(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                    sd_bus_error*) {
  // Answers both Version and AtspiVersion.
  return sd_bus_message_append(reply, "s", "2.1");
}

int GetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
          sd_bus_error*) {
  return sd_bus_message_append(reply, "i", BusOf(userdata).application_id());
}

// The registry numbers the applications it knows.
int SetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata,
          sd_bus_error*) {
  // On a value that cannot be read the error goes back and the former id stays. A stored id is
  // what GetId returns from then on.
  int id = 0;
  int r = sd_bus_message_read(value, "i", &id);
  if (r < 0) return r;
  BusOf(userdata).set_application_id(id);
  return 0;
}

// The table declares one unsigned argument for this method; it is left unread, since the answer is
// the same for each value.
int GetApplicationLocale(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "s", "en");
}

// --- Cache: the program keeps none for readers; they ask as they go ------

int GetItems(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m, [](sd_bus_message* reply) {
    // The element type must match the GetItems signature in kCacheTable without its leading "a",
    // even though no element is written.
    int r = sd_bus_message_open_container(reply, 'a', "((so)(so)(so)iiassusau)");
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

}  // namespace

// sd-bus keeps a pointer to the table and does not copy it, so the table must outlive its slots,
// which static storage ensures. Each signature must fit what its handler reads and appends. The
// properties carry no change flag: changes reach readers as the events that AccessibilityBus
// sends.
const sd_bus_vtable kAccessibleTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Name", "s", GetName, 0, 0),
    SD_BUS_PROPERTY("Description", "s", GetEmptyString, 0, 0),
    SD_BUS_PROPERTY("HelpText", "s", GetEmptyString, 0, 0),
    SD_BUS_PROPERTY("Locale", "s", GetLocale, 0, 0),
    SD_BUS_PROPERTY("AccessibleId", "s", GetEmptyString, 0, 0),
    SD_BUS_PROPERTY("Parent", "(so)", GetParent, 0, 0),
    SD_BUS_PROPERTY("ChildCount", "i", GetChildCount, 0, 0),
    SD_BUS_METHOD("GetChildAtIndex", "i", "(so)", GetChildAtIndex, 0),
    SD_BUS_METHOD("GetChildren", "", "a(so)", GetChildren, 0),
    SD_BUS_METHOD("GetIndexInParent", "", "i", GetIndexInParent, 0),
    SD_BUS_METHOD("GetRelationSet", "", "a(ua(so))", GetRelationSet, 0),
    SD_BUS_METHOD("GetRole", "", "u", GetRole, 0),
    SD_BUS_METHOD("GetRoleName", "", "s", GetRoleName, 0),
    SD_BUS_METHOD("GetLocalizedRoleName", "", "s", GetRoleName, 0),
    SD_BUS_METHOD("GetState", "", "au", GetState, 0),
    SD_BUS_METHOD("GetAttributes", "", "a{ss}", GetAttributes, 0),
    SD_BUS_METHOD("GetApplication", "", "(so)", GetApplication, 0),
    SD_BUS_METHOD("GetInterfaces", "", "as", GetInterfaces, 0),
    SD_BUS_VTABLE_END};

// The constant flag tells clients that a value does not change while the program runs. Id goes
// without it because the registry writes it through SetId.
const sd_bus_vtable kApplicationTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("ToolkitName", "s", GetToolkitName, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Version", "s", GetAtspiVersion, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AtspiVersion", "s", GetAtspiVersion, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_WRITABLE_PROPERTY("Id", "i", GetId, SetId, 0, 0),
    SD_BUS_METHOD("GetLocale", "u", "s", GetApplicationLocale, 0),
    SD_BUS_VTABLE_END};

// A reader that asks for the cache gets a valid but empty list and has to query the objects one by
// one.
const sd_bus_vtable kCacheTable[] = {
    SD_BUS_VTABLE_START(0), SD_BUS_METHOD("GetItems", "", "a((so)(so)(so)iiassusau)", GetItems, 0),
    SD_BUS_VTABLE_END};

}  // namespace zentavo
