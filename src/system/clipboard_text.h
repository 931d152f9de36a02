#pragma once

#include <string>

#include "shell/app.h"

namespace zentavo {

// The figures of the open window as plain text: its title, the selection it
// shows (tested number, period, selected draw in words), then the figures
// that zentavo-cli report gives for that window and selection, in a table a
// person can read; for the data entry window the numbers being entered.
std::string WindowText(const App& app);

// What Ctrl+C copies: the window's text, or with a dialog open the dialog's
// caption and text.
std::string ClipboardText(const App& app);

}  // namespace zentavo
