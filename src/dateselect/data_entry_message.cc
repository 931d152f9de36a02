/*
 * Builds two message boxes that differ only in name and title, leaving the rest to the shared
 * MessageDialog.
 */
#include "dateselect/data_entry_message.h"

#include "shell/message_dialog.h"

namespace zentavo {

DialogTemplate EntryMessageDialog(const std::string& text) {
  return MessageDialog("EntryMessage", "Enter New Data", text);
}

DialogTemplate RemovalMessageDialog(const std::string& text) {
  return MessageDialog("RemovalMessage", "Remove Draw", text);
}

}  // namespace zentavo
