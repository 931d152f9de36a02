#pragma once

#include <string>

#include "platform/dialog_template.h"

namespace zentavo {

// A message box with text and an OK button, tall enough for the whole text
// however long the journal's path is.
DialogTemplate EntryMessageDialog(const std::string& text);
// The same, for the removal of a draw.
DialogTemplate RemovalMessageDialog(const std::string& text);

}  // namespace zentavo
