#include "system/clipboard_text.h"

#include <vector>

#include "shell/window_states.h"
#include "system/window_table.h"

namespace zentavo {
namespace {

constexpr const char* kMainTitle = "Calvoria 'Zentavo' Lottery Analyzer";

// The window in front that is not a dialog.
const Window* FrontWindow(const Desktop& desktop) {
  const std::vector<Window*> windows = desktop.Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->style() != FrameStyle::kDialog) return *it;
  return nullptr;
}

std::string Underlined(const std::string& title) {
  return title + "\n" + std::string(title.size(), '=') + "\n";
}

}  // namespace

std::string WindowText(const App& app) {
  const AppState& state = app.state();
  const bool analysis = window_state::IsAnalysisWindow(state.WindowState);
  const std::string title = analysis ? AnalysisWindowFor(state.WindowState).title : kMainTitle;
  // Owned windows stand above their owners, so the front one is the window
  // of WindowState.
  const Window* front = FrontWindow(app.desktop());
  return Underlined(title) + (front && front->client() ? front->client()->ShownText() : "");
}

std::string ClipboardText(const App& app) {
  if (!app.desktop().ModalDialog()) return WindowText(app);
  // A message box copies as the desktop's do: its caption and its text.
  const ScreenDescription dialog = app.desktop().Describe();
  std::string text = Underlined(dialog.title);
  for (const std::string& line : dialog.texts) text += line + "\n";
  return text;
}

}  // namespace zentavo
