#include "app/support/journal_notice.h"

#include "dateselect/data_entry_message.h"

namespace zentavo {

void ShowJournalNotice(App& app, const FileJournal& journal) {
  std::string text;
  if (!journal.refusal().empty()) {
    text = "The draws entered earlier could not be loaded from " + journal.Name() + ": " +
           journal.refusal() + ". No draw can be saved in this run. zentavo-cli journal says more.";
  } else if (journal.skipped_lines() > 0) {
    const bool one = journal.skipped_lines() == 1;
    text = std::to_string(journal.skipped_lines()) + (one ? " line of " : " lines of ") +
           journal.Name() + " could not be replayed and " + (one ? "was" : "were") +
           " skipped. zentavo-cli journal lists them.";
  } else {
    return;
  }
  DialogTemplate dialog = EntryMessageDialog(text);
  dialog.name = "JournalNotice";
  dialog.caption = "Zentavo";
  app.desktop().RunModalDialog(app.main_window(), dialog);
}

}  // namespace zentavo
