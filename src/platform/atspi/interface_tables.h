#pragma once

#include <systemd/sd-bus.h>

// The method and property tables of the protocol's interfaces, one file
// each: they answer from the tree of the AccessibilityBus given as their
// userdata.
namespace zentavo {

constexpr const char* kAccessibleInterface = "org.a11y.atspi.Accessible";
constexpr const char* kApplicationInterface = "org.a11y.atspi.Application";
constexpr const char* kActionInterface = "org.a11y.atspi.Action";
constexpr const char* kTextInterface = "org.a11y.atspi.Text";

extern const sd_bus_vtable kAccessibleTable[];   // every object
extern const sd_bus_vtable kApplicationTable[];  // the root
extern const sd_bus_vtable kCacheTable[];        // beside the root
extern const sd_bus_vtable kActionTable[];       // what can be pressed or chosen
extern const sd_bus_vtable kTextTable[];         // what can be read

}  // namespace zentavo
