// zentavo-cli: the analyzer without a display. It renders the screen after a
// list of user actions, reports the figures of every analysis as JSON, and
// moves draws out and in as CSV.
#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/support/huge_pixel_pages.h"
#include "app/support/private_data.h"

namespace {

std::string Usage() {
  return "usage: zentavo-cli render [--actions \"ACTION ...\"] [--client] [--clock N] OUT.png\n"
         "       zentavo-cli render --each FILE [--client] [--clock N]   (lines ACTIONS<TAB>OUT.png)\n" +
         zentavo::cli::ReportUsage() +
         "       zentavo-cli journal [undo]\n"
         "       zentavo-cli export csv\n"
         "       zentavo-cli import csv FILE\n"
         "       zentavo-cli check N1 N2 N3 N4 N5 N6 [--from I --to J] [--format json|text]\n"
         "       zentavo-cli --help | --version\n"
         "Options take their value as the next word or after '=' (--number=7), once each.\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zentavo::cli;
  // Screens come from the heap and stay there until the process ends: a
  // block of its own would be unmapped page by page on the way out, which
  // takes a twentieth of a render, and the kernel frees it all at exit.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  zentavo::UseHugePixelPages();
  if (argc < 2) {
    std::cerr << Usage();
    return kExitUsage;
  }
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  // Every subcommand reads the journal, and some write it: none runs over
  // files that another user could have put there or can change.
  const bool subcommand = command == "render" || command == "report" || command == "journal" ||
                          command == "export" || command == "import" || command == "check";
  if (subcommand) {
    const zentavo::PrivacyProblem problem = zentavo::DataFilesProblem();
    if (problem.found()) {
      const bool undo = command == "journal" && !args.empty() && args[0] == "undo";
      std::cerr << zentavo::RefusalText("zentavo-cli " + command + (undo ? " undo" : ""), problem);
      return kExitFailure;
    }
  }
  if (command == "render") return RunRender(args);
  if (command == "report") return RunReport(args);
  if (command == "journal") return RunJournal(args);
  if (command == "export") return RunExport(args);
  if (command == "import") return RunImport(args);
  if (command == "check") return RunCheck(args);
  if (command == "--help" || command == "help") {
    std::cout << Usage();
    return kExitOk;
  }
  if (command == "--version") {
    std::cout << "zentavo-cli " << ZENTAVO_VERSION << "\n";
    return kExitOk;
  }
  std::cerr << "zentavo-cli: unknown subcommand '" << command << "'\n" << Usage();
  return kExitUsage;
}
