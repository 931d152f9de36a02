// zentavo-cli export csv and import csv FILE: the held draws out to a
// spreadsheet, and many new draws in at once through the journal.
#include <iostream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/journal_import.h"
#include "app/support/file_journal.h"
#include "app/support/regular_file.h"
#include "app/support/single_instance.h"
#include "history/csv_draws.h"

namespace zentavo::cli {

namespace {

// Each fault gets a line of its own with the file's path; which faults are listed is up to
// ShownCsvFaults.
void ShowFaults(const std::string& path, const std::vector<std::string>& faults) {
  for (const std::string& fault : ShownCsvFaults(faults))
    std::cerr << "zentavo-cli import: " << path << ": " << fault << "\n";
}

}  // namespace

// Only the records go to standard output. Every message goes to standard error, so a redirected
// export holds nothing but CSV.
int RunExport(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0] != "csv") {
    std::cerr << "usage: zentavo-cli export csv\n";
    return kExitUsage;
  }
  // An export only reads: the journal is replayed, the lock is left alone.
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  if (!journal.Load(history, std::cerr)) {
    // Without the entered draws, an export would pass for a whole backup.
    std::cerr << "zentavo-cli export: the journal " << journal.Name()
              << " cannot be read, so the draws entered in it are unknown; nothing was exported\n";
    return kExitFailure;
  }
  // The flush comes before the test of the stream: a write error, such as a full disk, could
  // otherwise surface only at exit, after success had been returned.
  std::cout << DrawsCsv(history) << std::flush;
  if (!std::cout) {
    std::cerr << "zentavo-cli export: the draws could not be written to standard output\n";
    return kExitFailure;
  }
  return kExitOk;
}

// Runs in a fixed order: read the file, take the lock, replay the journal, plan, append. A failure
// in any step before the append returns without adding a draw.
int RunImport(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "csv") {
    std::cerr << "usage: zentavo-cli import csv FILE\n";
    return kExitUsage;
  }
  const std::string& path = args[1];
  std::string text, error;
  // A missing file gets its text here, while kFailed keeps the one ReadRegularFile stored in
  // error. Both end as a usage error, since the FILE argument is what has to change.
  switch (ReadRegularFile(path, kMaxDrawsCsvBytes, LinkPolicy::kFollow, &text, &error)) {
    case ReadOutcome::kRead: break;
    case ReadOutcome::kMissing: error = "no such file"; [[fallthrough]];
    case ReadOutcome::kFailed:
      std::cerr << "zentavo-cli import: " << path << ": " << error << "; nothing was imported\n";
      return kExitUsage;
  }
  // New draws change what the running program holds in memory, so the
  // import waits until no copy runs.
  const InstanceLock lock = AcquireSingleInstanceLock();
  if (lock.status == InstanceLockStatus::kHeldByAnotherCopy) {
    std::cerr << "zentavo-cli import: another copy of the program is running; close it first\n";
    return kExitLocked;
  }
  if (lock.status == InstanceLockStatus::kUnavailable) {
    std::cerr << "zentavo-cli import: " << lock.error << "; nothing was imported\n";
    return kExitFailure;
  }
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  journal.RequireInstanceLock();
  if (!journal.Load(history, std::cerr)) {
    std::cerr << "zentavo-cli import: the journal " << journal.Name()
              << " cannot take new draws; nothing was imported\n";
    return kExitFailure;
  }
  // Planned against the built-in draws plus the replayed journal, which is how rows already held
  // are recognised.
  const CsvImportPlan plan = PlanCsvImport(text, history);
  // One faulty row refuses the whole file, so the sound rows are never added without the others.
  if (!plan.faults.empty()) {
    ShowFaults(path, plan.faults);
    std::cerr << "zentavo-cli import: nothing was imported\n";
    return kExitUsage;
  }
  // Counts as success, so importing the same file twice is harmless. It also keeps an empty list
  // away from the append and from the range worked out at the end.
  if (plan.draws.empty()) {
    std::cout << "nothing to add: every row is a draw held already; " << history.DrawCount()
              << " draws held\n";
    return kExitOk;
  }
  switch (AppendDrawsToJournal(journal.Name(), history, plan.draws, &error)) {
    case ImportOutcome::kAdded: break;
    case ImportOutcome::kNothingAdded:
      std::cerr << "zentavo-cli import: " << error << "; nothing was imported\n";
      return kExitFailure;
    // Exits with failure although the draws are in the journal. Repeating the import would then
    // find those rows held already.
    case ImportOutcome::kNotSynced:
      std::cerr << "zentavo-cli import: " << error
                << "; the draws were added but may not survive "
                   "a power loss\n";
      return kExitFailure;
  }
  // Indexes start at 0, so the last index plus one is the number of draws held: three draws from
  // first_index 2000 end at 2002, which makes 2003.
  const int last = plan.first_index + static_cast<int>(plan.draws.size()) - 1;
  std::cout << "imported " << plan.draws.size() << (plan.draws.size() == 1 ? " draw" : " draws")
            << ", " << plan.first_index << " to " << last << "; " << last + 1 << " draws held\n";
  return kExitOk;
}

}  // namespace zentavo::cli
