#pragma once

#include "shell/app.h"

namespace zentavo {

// Starts the system on app: the table of windows goes in and the main
// window opens. Every program starts this way.
void StartSystem(App& app);

}  // namespace zentavo
