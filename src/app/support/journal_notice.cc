/*
 * Words the outcome of a journal load as one message and shows it in a modal dialog over the main
 * window, or shows nothing when the text is empty. The text comes from what the journal recorded
 * while loading, so Load has to run first.
 */
#include "app/support/journal_notice.h"

#include "dateselect/data_entry_message.h"

namespace zentavo {

std::string JournalNoticeText(const FileJournal& journal) {
  // A refusal outranks skipped lines, as it also stops every save.
  if (!journal.refusal().empty()) {
    return "The draws entered earlier could not be loaded from " + journal.Name() + ": " +
           journal.refusal() + ". No draw can be saved in this run. zentavo-cli journal says more.";
  }
  if (journal.skipped_lines() > 0) {
    const bool one = journal.skipped_lines() == 1;
    return std::to_string(journal.skipped_lines()) + (one ? " line of " : " lines of ") +
           journal.Name() + " could not be replayed and " + (one ? "was" : "were") +
           " skipped. zentavo-cli journal lists them.";
  }
  return {};
}

void ShowJournalNotice(App& app, const FileJournal& journal) {
  const std::string text = JournalNoticeText(journal);
  if (text.empty()) return;
  DialogTemplate dialog = EntryMessageDialog(text);
  dialog.name = "JournalNotice";
  dialog.caption = "Zentavo";
  app.desktop().RunModalDialog(app.main_window(), dialog);
}

}  // namespace zentavo
