#pragma once

namespace zentavo {

class App;
class SystemWindow;

// The one table of numbered handlers that every window of the system shares.
// receiver is the window the command reached; a handler acts on it or on the
// globals, and decides by WindowState.
void DispatchCommand(App& app, SystemWindow& receiver, int id);

// Whether receiver answers id at all: a command of one of its own buttons or
// of an item of its menu that is not gray, or an internal command.
bool WindowAnswers(const App& app, const SystemWindow& receiver, int id);

}  // namespace zentavo
