/*
 * Hands App::Start the two functions that open the main and the analysis windows.
 */
#include "system/start_system.h"

#include "system/main_window.h"
#include "system/window_table.h"

namespace zentavo {

void StartSystem(App& app) {
  static constexpr WindowFactory kWindows = {CreateMainWindow, OpenAnalysisWindow};
  app.Start(kWindows);
}

}  // namespace zentavo
