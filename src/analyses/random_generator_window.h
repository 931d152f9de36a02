#pragma once

#include <string>

#include "platform/canvas.h"
#include "shell/system_window.h"

namespace zentavo {

// WindowState 10: shows RandomPick in ascending order and draws a new one
// on request.
class RandomGeneratorWindow : public AnalysisWindow {
 public:
  explicit RandomGeneratorWindow(App& app) : AnalysisWindow(app) {}

  // Sorts RandomPick in place before showing it.
  void Paint(Canvas& canvas) override;
  // What Ctrl+C copies under the title: the selection and the figures.
  std::string ShownText() const override;
  // Button 1019 "Generate New Random Numbers".
  void OwnCommand(int id) override;
};

}  // namespace zentavo
