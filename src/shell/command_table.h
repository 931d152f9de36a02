#pragma once

namespace zentavo {

class App;
class SystemWindow;

// The one table of numbered handlers that every window of the system shares.
// receiver is the window the command reached; a handler acts on it or on the
// globals, and decides by WindowState. A command the table does not hold
// goes to the receiver's OwnCommand.
void DispatchCommand(App& app, SystemWindow& receiver, int id);

// Whether receiver answers id at all: a command of one of its own buttons or
// of an item of its menu that is not gray, or an internal command.
bool WindowAnswers(const App& app, const SystemWindow& receiver, int id);

// The main menu's About and Help items, grayed while a window is open.
void SetMainHelpEnabled(App& app, bool enabled);

}  // namespace zentavo
