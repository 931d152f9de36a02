#pragma once

#include <systemd/sd-bus.h>

#include <functional>
#include <string>

#include "platform/atspi/accessibility_bus.h"

// What the interfaces' handlers share: the node a message is addressed to,
// and the protocol's references to objects.
namespace zentavo {

AccessibilityBus& BusOf(void* userdata);
// The node the message (or the property's path) is addressed to; nullptr
// when the screen no longer has it.
const AccessibleNode* NodeOf(sd_bus_message* m, void* userdata);
const AccessibleNode* NodeAt(const char* path, void* userdata);
// The error for an object that has gone.
int Gone(sd_bus_error* error);

// (so): an object as the protocol names it; index -1 is the null object.
int AppendNode(sd_bus_message* m, AccessibilityBus& bus, int index);
// The application's parent is the registry's desktop.
int AppendParent(sd_bus_message* m, AccessibilityBus& bus, const AccessibleNode& node);
// Replies to call with what fill appends.
int ReplyWith(sd_bus_message* call, const std::function<int(sd_bus_message*)>& fill);

}  // namespace zentavo
