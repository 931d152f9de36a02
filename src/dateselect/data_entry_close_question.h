#pragma once

#include <string>

#include "dateselect/data_entry_figures.h"
#include "platform/dialog_template.h"

namespace zentavo {

// What a close request asks while the data entry window holds numbers that
// are not saved. "Cancel" comes first, so that it has the focus and is what
// Enter, Esc and a second close request answer; "Save" (only for a complete
// entry) sends save_command, "Discard" discard_command.
DialogTemplate CloseQuestion(const std::string& draw_words, const EntrySlots& slots,
                             int save_command, int discard_command);

}  // namespace zentavo
