#pragma once

#include <string>
#include <vector>

#include "platform/atspi/accessibility_bus.h"

// The protocol's interfaces on every object of the tree: Accessible (and
// Application on the root), Action on what can be pressed or chosen, Text
// on what can be read. The handlers answer from bus's tree of the moment.
namespace zentavo {

// Puts the interfaces on bus's connection; false, with the reason, when
// the connection refuses them.
bool AddAccessibleInterfaces(sd_bus* connection, AccessibilityBus* bus,
                             std::vector<sd_bus_slot*>* slots, std::string* why_not);

}  // namespace zentavo
