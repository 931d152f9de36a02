#include "platform/atspi/accessible_interfaces.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "platform/atspi/accessible_text.h"

namespace zentavo {
namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kNullPath = "/org/a11y/atspi/null";

AccessibilityBus& BusOf(void* userdata) { return *static_cast<AccessibilityBus*>(userdata); }

// The node the message is addressed to; the find callbacks made sure it
// exists.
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

int Gone(sd_bus_error* error) {
  return sd_bus_error_set(error, "org.freedesktop.DBus.Error.UnknownObject",
                          "The object is no longer on the screen");
}

// (so): an object as the protocol names it.
int AppendReference(sd_bus_message* m, const std::string& name, const std::string& path) {
  return sd_bus_message_append(m, "(so)", name.c_str(), path.c_str());
}

int AppendNode(sd_bus_message* m, AccessibilityBus& bus, int index) {
  if (index < 0) return AppendReference(m, bus.unique_name(), kNullPath);
  return AppendReference(m, bus.unique_name(), bus.tree().nodes[index].path);
}

int AppendParent(sd_bus_message* m, AccessibilityBus& bus, const AccessibleNode& node) {
  if (node.parent < 0) return AppendReference(m, bus.registry_name(), bus.desktop_path());
  return AppendNode(m, bus, node.parent);
}

int ReplyWith(sd_bus_message* call, const std::function<int(sd_bus_message*)>& fill) {
  sd_bus_message* reply = nullptr;
  int r = sd_bus_message_new_method_return(call, &reply);
  if (r >= 0) r = fill(reply);
  if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
  sd_bus_message_unref(reply);
  return r;
}

// --- Accessible --------------------------------------------------------

int GetName(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
            void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node) return Gone(error);
  return sd_bus_message_append(reply, "s", node->name.c_str());
}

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
  return sd_bus_message_append(reply, "i", static_cast<int>(node->children.size()));
}

int GetChildAtIndex(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int i = 0;
  int r = sd_bus_message_read(m, "i", &i);
  if (r < 0) return r;
  const int child = i >= 0 && i < static_cast<int>(node->children.size()) ? node->children[i] : -1;
  return ReplyWith(
      m, [&](sd_bus_message* reply) { return AppendNode(reply, BusOf(userdata), child); });
}

int GetChildren(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return ReplyWith(m, [&](sd_bus_message* reply) {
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
  int index = -1;
  if (node->parent >= 0) {
    const AccessibleTree& tree = BusOf(userdata).tree();
    const std::vector<int>& siblings = tree.nodes[node->parent].children;
    for (size_t i = 0; i < siblings.size(); ++i) {
      if (&tree.nodes[siblings[i]] == node) index = static_cast<int>(i);
    }
  }
  return sd_bus_reply_method_return(m, "i", index);
}

int GetRelationSet(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m, [](sd_bus_message* reply) {
    int r = sd_bus_message_open_container(reply, 'a', "(ua(so))");
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

int GetRole(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return sd_bus_reply_method_return(m, "u", static_cast<uint32_t>(node->role));
}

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

int GetRoleName(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return sd_bus_reply_method_return(m, "s", RoleName(node->role));
}

int GetState(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  uint32_t words[2] = {0, 0};
  for (AccessibleState s : node->states) {
    const uint32_t bit = static_cast<uint32_t>(s);
    words[bit / 32] |= 1u << (bit % 32);
  }
  return ReplyWith(m, [&](sd_bus_message* reply) {
    return sd_bus_message_append(reply, "au", 2, words[0], words[1]);
  });
}

int GetAttributes(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  if (!NodeOf(m, userdata)) return Gone(error);
  return ReplyWith(m,
                   [](sd_bus_message* reply) { return sd_bus_message_append(reply, "a{ss}", 0); });
}

int GetApplication(sd_bus_message* m, void* userdata, sd_bus_error*) {
  return ReplyWith(m, [&](sd_bus_message* reply) { return AppendNode(reply, BusOf(userdata), 0); });
}

int GetInterfaces(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  return ReplyWith(m, [&](sd_bus_message* reply) {
    int r = sd_bus_message_open_container(reply, 'a', "s");
    if (r >= 0) r = sd_bus_message_append(reply, "s", kAccessible);
    if (r >= 0 && node->parent < 0) r = sd_bus_message_append(reply, "s", kApplication);
    if (r >= 0 && node->action != AccessibleAction::kNone)
      r = sd_bus_message_append(reply, "s", kAction);
    if (r >= 0 && node->has_text) r = sd_bus_message_append(reply, "s", kText);
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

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

// --- Application -------------------------------------------------------

int GetToolkitName(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
  return sd_bus_message_append(reply, "s", "zentavo");
}

int GetAtspiVersion(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                    sd_bus_error*) {
  return sd_bus_message_append(reply, "s", "2.1");
}

int GetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
          sd_bus_error*) {
  return sd_bus_message_append(reply, "i", BusOf(userdata).application_id());
}

// The registry numbers the applications it knows.
int SetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata,
          sd_bus_error*) {
  int id = 0;
  int r = sd_bus_message_read(value, "i", &id);
  if (r < 0) return r;
  BusOf(userdata).set_application_id(id);
  return 0;
}

int GetApplicationLocale(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "s", "en");
}

const sd_bus_vtable kApplicationTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("ToolkitName", "s", GetToolkitName, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Version", "s", GetAtspiVersion, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AtspiVersion", "s", GetAtspiVersion, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_WRITABLE_PROPERTY("Id", "i", GetId, SetId, 0, 0),
    SD_BUS_METHOD("GetLocale", "u", "s", GetApplicationLocale, 0),
    SD_BUS_VTABLE_END};

// --- Action: one action, "click" -----------------------------------------

int GetNActions(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                sd_bus_error*) {
  return sd_bus_message_append(reply, "i", 1);
}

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
  return ActionWord(
      m, node->action == AccessibleAction::kPress ? "Presses the button" : "Chooses the menu item");
}

int GetKeyBinding(sd_bus_message* m, void*, sd_bus_error*) { return ActionWord(m, ""); }

int GetActions(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m, [](sd_bus_message* reply) {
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
  const bool done = i == 0 && BusOf(userdata).Act(acted);
  return sd_bus_reply_method_return(m, "b", done);
}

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

// --- Text ------------------------------------------------------------------

int GetCharacterCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
                      void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node) return Gone(error);
  return sd_bus_message_append(reply, "i", AccessibleText(node->text).CharacterCount());
}

int GetCaretOffset(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
  return sd_bus_message_append(reply, "i", 0);
}

int GetText(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int start = 0, end = 0;
  int r = sd_bus_message_read(m, "ii", &start, &end);
  if (r < 0) return r;
  return sd_bus_reply_method_return(m, "s", AccessibleText(node->text).Between(start, end).c_str());
}

// (text, start, end) of the unit at offset, shifted by step units (-1 the
// one before, 1 the one after).
int ReplyUnit(sd_bus_message* m, const AccessibleNode& node, int offset, TextUnit unit, int step) {
  const AccessibleText text(node.text);
  TextRange range = text.UnitAt(offset, unit);
  if (step < 0) range = range.start > 0 ? text.UnitAt(range.start - 1, unit) : TextRange{0, 0};
  if (step > 0) range = text.UnitAt(range.end, unit);
  return ReplyWith(m, [&](sd_bus_message* reply) {
    return sd_bus_message_append(reply, "sii", text.Between(range.start, range.end).c_str(),
                                 range.start, range.end);
  });
}

int TextByBoundary(sd_bus_message* m, void* userdata, sd_bus_error* error, int step) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int offset = 0;
  uint32_t boundary = 0;
  int r = sd_bus_message_read(m, "iu", &offset, &boundary);
  if (r < 0) return r;
  return ReplyUnit(m, *node, offset, UnitOfBoundary(boundary), step);
}

int GetTextAtOffset(sd_bus_message* m, void* u, sd_bus_error* e) {
  return TextByBoundary(m, u, e, 0);
}
int GetTextBeforeOffset(sd_bus_message* m, void* u, sd_bus_error* e) {
  return TextByBoundary(m, u, e, -1);
}
int GetTextAfterOffset(sd_bus_message* m, void* u, sd_bus_error* e) {
  return TextByBoundary(m, u, e, 1);
}

int GetStringAtOffset(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int offset = 0;
  uint32_t granularity = 0;
  int r = sd_bus_message_read(m, "iu", &offset, &granularity);
  if (r < 0) return r;
  return ReplyUnit(m, *node, offset, UnitOfGranularity(granularity), 0);
}

int GetCharacterAtOffset(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  int offset = 0;
  int r = sd_bus_message_read(m, "i", &offset);
  if (r < 0) return r;
  return sd_bus_reply_method_return(
      m, "i", static_cast<int>(AccessibleText(node->text).CharacterAt(offset)));
}

int GetNSelections(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "i", 0);
}

int NoAttributes(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m,
                   [](sd_bus_message* reply) { return sd_bus_message_append(reply, "a{ss}", 0); });
}

// The whole text is one run without attributes.
int GetAttributeRun(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const AccessibleNode* node = NodeOf(m, userdata);
  if (!node) return Gone(error);
  const int count = AccessibleText(node->text).CharacterCount();
  return ReplyWith(m, [&](sd_bus_message* reply) {
    return sd_bus_message_append(reply, "a{ss}ii", 0, 0, count);
  });
}

int NoExtents(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "iiii", 0, 0, 0, 0);
}

int NoOffset(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "i", -1);
}

int Refused(sd_bus_message* m, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(m, "b", false);
}

const sd_bus_vtable kTextTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("CharacterCount", "i", GetCharacterCount, 0, 0),
    SD_BUS_PROPERTY("CaretOffset", "i", GetCaretOffset, 0, 0),
    SD_BUS_METHOD("GetText", "ii", "s", GetText, 0),
    SD_BUS_METHOD("GetTextAtOffset", "iu", "sii", GetTextAtOffset, 0),
    SD_BUS_METHOD("GetTextBeforeOffset", "iu", "sii", GetTextBeforeOffset, 0),
    SD_BUS_METHOD("GetTextAfterOffset", "iu", "sii", GetTextAfterOffset, 0),
    SD_BUS_METHOD("GetStringAtOffset", "iu", "sii", GetStringAtOffset, 0),
    SD_BUS_METHOD("GetCharacterAtOffset", "i", "i", GetCharacterAtOffset, 0),
    SD_BUS_METHOD("GetNSelections", "", "i", GetNSelections, 0),
    SD_BUS_METHOD("GetAttributes", "i", "a{ss}ii", GetAttributeRun, 0),
    SD_BUS_METHOD("GetAttributeRun", "ib", "a{ss}ii", GetAttributeRun, 0),
    SD_BUS_METHOD("GetDefaultAttributes", "", "a{ss}", NoAttributes, 0),
    SD_BUS_METHOD("GetDefaultAttributeSet", "", "a{ss}", NoAttributes, 0),
    SD_BUS_METHOD("GetCharacterExtents", "iu", "iiii", NoExtents, 0),
    SD_BUS_METHOD("GetRangeExtents", "iiu", "iiii", NoExtents, 0),
    SD_BUS_METHOD("GetOffsetAtPoint", "iiu", "i", NoOffset, 0),
    SD_BUS_METHOD("SetCaretOffset", "i", "b", Refused, 0),
    SD_BUS_VTABLE_END};

// --- Cache: the program keeps none for readers; they ask as they go ------

int GetItems(sd_bus_message* m, void*, sd_bus_error*) {
  return ReplyWith(m, [](sd_bus_message* reply) {
    int r = sd_bus_message_open_container(reply, 'a', "((so)(so)(so)iiassusau)");
    return r < 0 ? r : sd_bus_message_close_container(reply);
  });
}

const sd_bus_vtable kCacheTable[] = {
    SD_BUS_VTABLE_START(0), SD_BUS_METHOD("GetItems", "", "a((so)(so)(so)iiassusau)", GetItems, 0),
    SD_BUS_VTABLE_END};

// --- Which object carries which interface ------------------------------

template <bool (*Carries)(const AccessibleNode&)>
int Find(sd_bus*, const char* path, const char*, void* userdata, void** found, sd_bus_error*) {
  const AccessibleNode* node = NodeAt(path, userdata);
  if (!node || !Carries(*node)) return 0;
  *found = userdata;
  return 1;
}

bool Any(const AccessibleNode&) { return true; }
bool IsApplication(const AccessibleNode& n) { return n.parent < 0; }
bool Acts(const AccessibleNode& n) { return n.action != AccessibleAction::kNone; }
bool Reads(const AccessibleNode& n) { return n.has_text; }

}  // namespace

bool AddAccessibleInterfaces(sd_bus* connection, AccessibilityBus* bus,
                             std::vector<sd_bus_slot*>* slots, std::string* why_not) {
  struct Interface {
    const char* name;
    const sd_bus_vtable* table;
    sd_bus_object_find_t find;
  };
  const Interface interfaces[] = {
      {kAccessible, kAccessibleTable, Find<Any>},
      {kApplication, kApplicationTable, Find<IsApplication>},
      {kAction, kActionTable, Find<Acts>},
      {kText, kTextTable, Find<Reads>},
  };
  for (const Interface& i : interfaces) {
    sd_bus_slot* slot = nullptr;
    const int r = sd_bus_add_fallback_vtable(connection, &slot, kObjectPathPrefix, i.name, i.table,
                                             i.find, bus);
    if (r < 0) {
      *why_not = std::string("the bus refused the ") + i.name + " interface: " + std::strerror(-r);
      return false;
    }
    slots->push_back(slot);
  }
  sd_bus_slot* slot = nullptr;
  const int r = sd_bus_add_object_vtable(connection, &slot, "/org/a11y/atspi/cache",
                                         "org.a11y.atspi.Cache", kCacheTable, bus);
  if (r < 0) {
    *why_not = std::string("the bus refused the cache interface: ") + std::strerror(-r);
    return false;
  }
  slots->push_back(slot);
  return true;
}

}  // namespace zentavo
