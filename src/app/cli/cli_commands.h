#pragma once

#include <string>
#include <vector>

// The subcommands of zentavo-cli; each takes the words after its name and
// returns the exit code.
namespace zentavo::cli {

int RunRender(const std::vector<std::string>& args);
int RunReport(const std::vector<std::string>& args);
int RunJournal(const std::vector<std::string>& args);
// journal undo: the words after "undo".
int RunJournalUndo(const std::vector<std::string>& args);
int RunExport(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunCheck(const std::vector<std::string>& args);

// The lines of the usage that name the reports and their options.
std::string ReportUsage();

}  // namespace zentavo::cli
