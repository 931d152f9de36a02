/*
 * Turns a window code into the client object that runs that window, and hands ownership to the
 * caller. The cases follow the numbers in window_states.h and must change together with them.
 */
#include "shell/window_factory.h"

#include "analyses/conjunction_analyzer_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/frequency_chart_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/patterns_window.h"
#include "analyses/random_generator_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_habit_window.h"
#include "analyses/trend_graph_window.h"
#include "dateselect/data_entry_window.h"
#include "dateselect/select_date_window.h"

namespace zentavo {

std::unique_ptr<SystemWindow> MakeAnalysisWindowClient(int code, App& app) {
  switch (code) {
    case 1: return std::make_unique<FrequencyAnalyzerWindow>(app);
    case 2: return std::make_unique<RegressionAnalyzerWindow>(app);
    case 3: return std::make_unique<ConjunctionAnalyzerWindow>(app);
    case 4: return std::make_unique<OverdueChartWindow>(app);
    // The three select-date windows share one class, which gets the code to tell them apart.
    case 5:
    case 7:
    case 8: return std::make_unique<SelectDateWindow>(app, code);
    case 6: return std::make_unique<PatternsWindow>(app);
    case 9: return std::make_unique<SkippingHabitTableWindow>(app);
    case 10: return std::make_unique<RandomGeneratorWindow>(app);
    case 11: return std::make_unique<FrequencyChartWindow>(app);
    case 12: return std::make_unique<TrendGraphWindow>(app);
    // Meant for code 13, but any other unlisted value lands here too, so the code has to be
    // checked before the call, as OpenAnalysisWindow does through AnalysisWindowFor.
    default: return std::make_unique<DataEntryWindow>(app);
  }
}

}  // namespace zentavo
