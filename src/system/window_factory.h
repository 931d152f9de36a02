#pragma once

#include <memory>

#include "shell/system_window.h"

namespace zentavo {

class App;

// The window object of an analysis window of code 1..13 (any other code
// ends the program); its constructor does what that window's construction
// does beyond the common entries.
std::unique_ptr<SystemWindow> MakeAnalysisWindowClient(int code, App& app);

}  // namespace zentavo
