/*
 * Attaches the protocol's interfaces to the connection. One fallback table per interface serves
 * all paths under the prefix; for a request sd-bus calls that interface's Find, which looks up the
 * node and lets a predicate decide whether it carries the interface. The predicates must agree
 * with the list GetInterfaces sends.
 */
#include "platform/atspi/accessible_interfaces.h"

#include <cstring>

#include "platform/atspi/interface_replies.h"
#include "platform/atspi/interface_tables.h"

namespace zentavo {
namespace {

// --- Which object carries which interface ------------------------------

template <bool (*Carries)(const AccessibleNode&)>
int Find(sd_bus*, const char* path, const char*, void* userdata, void** found, sd_bus_error*) {
  const AccessibleNode* node = NodeAt(path, userdata);
  // Zero tells sd-bus that this path does not have the interface.
  if (!node || !Carries(*node)) return 0;
  *found = userdata;
  // What found holds becomes the handlers' userdata: the bus, not the node, so handlers look the
  // node up again.
  return 1;
}

bool Any(const AccessibleNode&) { return true; }
// Only the root has no parent.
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
      {kAccessibleInterface, kAccessibleTable, Find<Any>},
      {kApplicationInterface, kApplicationTable, Find<IsApplication>},
      {kActionInterface, kActionTable, Find<Acts>},
      {kTextInterface, kTextTable, Find<Reads>},
  };
  for (const Interface& i : interfaces) {
    sd_bus_slot* slot = nullptr;
    const int r = sd_bus_add_fallback_vtable(connection, &slot, kObjectPathPrefix, i.name, i.table,
                                             i.find, bus);
    // Slots added before a failure stay in slots, for their owner to release.
    if (r < 0) {
      *why_not = std::string("the bus refused the ") + i.name + " interface: " + std::strerror(-r);
      return false;
    }
    slots->push_back(slot);
  }
  // The cache is one object at a fixed path, so it needs no find function.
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
