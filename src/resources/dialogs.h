#pragma once

#include <string_view>
#include <vector>

#include "platform/dialog_template.h"

namespace zentavo {

// The template of name, matched without regard to case; nullptr if none.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const std::vector<DialogTemplate>& AllDialogTemplates();

// The template that help or About command opens ("DIALOG_1" for 109, ...,
// "About" for 12); nullptr when command is no help command.
const char* DialogTemplateForCommand(int command);

}  // namespace zentavo
