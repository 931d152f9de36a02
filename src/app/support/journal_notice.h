#pragma once

#include <string>

#include "app/support/file_journal.h"
#include "shell/app.h"

namespace zentavo {

// What the notice says; empty when all went well.
std::string JournalNoticeText(const FileJournal& journal);

// Tells the user in a message box, once at start, what the warnings on
// standard error say about the journal that Load just read: lines skipped,
// or the whole file refused. Shows nothing when all went well.
void ShowJournalNotice(App& app, const FileJournal& journal);

}  // namespace zentavo
