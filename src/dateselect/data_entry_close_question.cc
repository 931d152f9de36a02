/*
 * Builds the question asked about unsaved numbers, in one of two forms chosen by whether all six
 * slots are filled. Both open with the same sentence, which names the draw and the numbers chosen.
 */
#include "dateselect/data_entry_close_question.h"

#include "shell/message_dialog.h"

namespace zentavo {

DialogTemplate CloseQuestion(const std::string& draw_words, const EntrySlots& slots,
                             int save_command, int discard_command) {
  const std::string unsaved = "The numbers chosen for " + draw_words + ", " +
                              EntryNumbersWords(slots) + ", are not saved.";
  if (EntryComplete(slots)) {
    return MessageDialog("CloseQuestion", "Enter New Data",
                         unsaved + " Save them before the program ends?",
                         {{"Cancel", 1}, {"Save", 2, save_command}, {"Discard", 3, discard_command}});
  }
  // Without "Save", "Discard" still keeps the number 3, so it is the same in both forms.
  return MessageDialog("CloseQuestion", "Enter New Data",
                       unsaved +
                           " They cannot be saved until six are chosen. End the program and "
                           "discard them?",
                       {{"Cancel", 1}, {"Discard", 3, discard_command}});
}

}  // namespace zentavo
