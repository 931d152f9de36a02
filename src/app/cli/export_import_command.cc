// zentavo-cli export csv and import csv FILE: the held draws out to a
// spreadsheet, and many new draws in at once through the journal.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/csv_draws.h"
#include "app/support/file_journal.h"
#include "app/support/single_instance.h"

namespace zentavo::cli {

namespace {

bool ReadWholeFile(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = std::strerror(errno);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    *error = "it could not be read to the end";
    return false;
  }
  *text = buffer.str();
  return true;
}

}  // namespace

int RunExport(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0] != "csv") {
    std::cerr << "usage: zentavo-cli export csv\n";
    return kExitUsage;
  }
  // An export only reads: the journal is replayed, the lock is left alone.
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  journal.Load(history, std::cerr);
  std::cout << DrawsCsv(history) << std::flush;
  if (!std::cout) {
    std::cerr << "zentavo-cli export: the draws could not be written to standard output\n";
    return kExitFailure;
  }
  return kExitOk;
}

int RunImport(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "csv") {
    std::cerr << "usage: zentavo-cli import csv FILE\n";
    return kExitUsage;
  }
  const std::string& path = args[1];
  std::string text, error;
  if (!ReadWholeFile(path, &text, &error)) {
    std::cerr << "zentavo-cli import: " << path << ": " << error << "\n";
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
  const CsvImportPlan plan = PlanCsvImport(text, history);
  if (!plan.faults.empty()) {
    for (const std::string& fault : plan.faults)
      std::cerr << "zentavo-cli import: " << path << ": " << fault << "\n";
    std::cerr << "zentavo-cli import: nothing was imported\n";
    return kExitUsage;
  }
  int index = plan.first_index;
  for (const DrawRecord& record : plan.draws) {
    if (!journal.RecordAppend(index, record, &error)) {
      std::cerr << "zentavo-cli import: draw " << index << " could not be written to "
                << journal.Name() << ": " << error << "; ";
      if (index == plan.first_index) {
        std::cerr << "nothing was imported\n";
      } else {
        std::cerr << "draws " << plan.first_index << " to " << index - 1
                  << " were added, the rest were not\n";
      }
      return kExitFailure;
    }
    history.Append(record);
    ++index;
  }
  std::cout << "imported " << plan.draws.size() << (plan.draws.size() == 1 ? " draw" : " draws")
            << ", " << plan.first_index << " to " << index - 1 << "; " << history.DrawCount()
            << " draws held\n";
  return kExitOk;
}

}  // namespace zentavo::cli
