#pragma once

#include <string>

#include "platform/dialog_template.h"

namespace zentavo {

// A message box with text and an OK button, tall enough for the whole text
// however long a path in it is.
DialogTemplate MessageDialog(const std::string& name, const std::string& caption,
                             const std::string& text);

}  // namespace zentavo
