#pragma once

#include <string>

namespace zentavo {

class App;
class DrawHistory;

// What must hold between any two user actions: the globals agree with the
// stack of open windows and with each other, the draw history's stores agree
// with each other, and the menus are grayed exactly where the window state
// says. Returns "" when all hold, otherwise a description of the first one
// broken. Call it once the desktop has run its pending paints (after
// Desktop::Update), since the date texts are brought up to date by paints.
std::string CheckStateInvariants(const App& app);

// The part that concerns the draw history alone: DrawCount agrees with the
// ring header, the ring and the working copy hold the newest draws of the
// archive, and working row 209 is empty.
std::string CheckHistoryInvariants(const DrawHistory& history);

}  // namespace zentavo
