#pragma once

#include <vector>

#include "platform/dialog_template.h"

namespace zentavo {

// Every help dialog and the About box, built afresh; dialogs.cc keeps the one
// copy that the lookups hand out.
std::vector<DialogTemplate> MakeDialogTemplates();

}  // namespace zentavo
