/*
 * Forwards each command to the shared table, with this window as receiver.
 */
#include "shell/system_window.h"

#include "shell/command_table.h"

namespace zentavo {

void SystemWindow::Command(int id) { DispatchCommand(app_, *this, id); }

}  // namespace zentavo
