/*
 * Starts the program on a headless desktop and brings a chosen window on top by replaying scripted
 * button presses, then checks the resulting state against that window's code. The scripts start
 * from the main window alone, so Open expects a newly built BenchProgram.
 */
#include <utility>

#include "bench_program.h"

#include "platform/headless/action_script.h"
#include "system/program_start.h"

namespace zentavo::bench {

// Codes 11 to 13 take two presses: 11 repeats the button:1004 of code 5, then adds button:1020.
const std::vector<WindowUnderTest>& WindowsUnderTest() {
  static const std::vector<WindowUnderTest> kWindows = {
      {0, "00_main", ""},
      {1, "01_frequency_analyzer", "button:1000"},
      {2, "02_regression_analyzer", "button:1001"},
      {3, "03_conjunction_analyzer", "button:1002"},
      {4, "04_overdue_chart", "button:1003"},
      {5, "05_select_date_chart", "button:1004"},
      {6, "06_patterns", "button:1005"},
      {7, "07_select_date_entry", "button:1006"},
      {8, "08_select_date_trend", "button:1007"},
      {9, "09_skipping_habit_table", "button:1008"},
      {10, "10_random_generator", "button:1009"},
      {11, "11_frequency_chart", "button:1004 button:1020"},
      {12, "12_trend_graph", "button:1007 button:1020"},
      {13, "13_data_entry", "button:1006 button:1020"},
  };
  return kWindows;
}

BenchProgram::BenchProgram(DrawHistory history) {
  Services services{clock_};
  program_ = StartProgram(services, std::move(history)).program;
  desktop().Update();
}

bool BenchProgram::Run(std::string_view script, std::string* error) {
  std::vector<Action> actions;
  // Parsing comes first, so a parse failure applies no action, while a failing action leaves the
  // earlier ones applied.
  if (!ParseActions(script, &actions, error)) return false;
  for (const Action& action : actions) {
    if (!ApplyAction(desktop(), action, error)) return false;
  }
  return true;
}

bool BenchProgram::Open(const WindowUnderTest& window, std::string* error) {
  if (!Run(window.script, error)) return false;
  // Actions can all succeed without the expected window opening; error must not be null here.
  if (app().state().WindowState != window.code || top() == nullptr) {
    *error = std::string("\"") + window.script + "\" did not bring WindowState " +
             std::to_string(window.code) + " on top";
    return false;
  }
  return true;
}

}  // namespace zentavo::bench
