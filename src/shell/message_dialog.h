#pragma once

#include <string>
#include <vector>

#include "platform/dialog_template.h"

namespace zentavo {

struct MessageButton {
  std::string text;
  int id = kDialogOk;
  int command = 0;  // sent to the owner once the box has closed
};

// A message box with text and a row of buttons (an OK button unless told),
// tall enough for the whole text however long a path in it is. The first
// button has the focus.
DialogTemplate MessageDialog(const std::string& name, const std::string& caption,
                             const std::string& text,
                             const std::vector<MessageButton>& buttons = {{"OK"}});

}  // namespace zentavo
