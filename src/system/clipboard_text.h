#pragma once

#include <string>

#include "history/draw_history.h"
#include "shell/app_state.h"

// The figures of the open window as plain text, for the clipboard: its
// title, the selection it shows (tested number, period, selected draw in
// words), then the figures that zentavo-cli report gives for that window
// and selection, in a table a person can read.
namespace zentavo {

std::string ClipboardText(const DrawHistory& history, const AppState& state);

}  // namespace zentavo
