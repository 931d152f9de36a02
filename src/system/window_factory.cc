/*
 * Turns an analysis window code into the client object behind that window, handing each one the
 * App it works on. The caller owns the result and still has to attach it to a window, as
 * OpenAnalysisWindow does once the frame exists. A code without a case goes to
 * ExpectAnalysisWindow instead of yielding a client.
 */
#include "system/window_factory.h"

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
#include "shell/window_states.h"

namespace zentavo {

std::unique_ptr<SystemWindow> MakeAnalysisWindowClient(int code, App& app) {
  using namespace window_state;
  // A new window code needs a case here as well as a row in BuildTable, since OpenAnalysisWindow
  // uses both.
  switch (code) {
    case kFrequencyAnalyzer: return std::make_unique<FrequencyAnalyzerWindow>(app);
    case kRegressionAnalyzer: return std::make_unique<RegressionAnalyzerWindow>(app);
    case kConjunctionAnalyzer: return std::make_unique<ConjunctionAnalyzerWindow>(app);
    case kOverdueChart: return std::make_unique<OverdueChartWindow>(app);
    // The three date selections share one class, so the code is passed on to tell them apart.
    case kSelectDateForChart:
    case kSelectDateForEntry:
    case kSelectDateForTrend: return std::make_unique<SelectDateWindow>(app, code);
    case kPatterns: return std::make_unique<PatternsWindow>(app);
    case kSkippingHabitTable: return std::make_unique<SkippingHabitTableWindow>(app);
    case kRandomGenerator: return std::make_unique<RandomGeneratorWindow>(app);
    case kFrequencyChart: return std::make_unique<FrequencyChartWindow>(app);
    case kTrendGraph: return std::make_unique<TrendGraphWindow>(app);
    case kDataEntry: return std::make_unique<DataEntryWindow>(app);
    default: break;
  }
  ExpectAnalysisWindow(code);
  return nullptr;  // not reached: the expectation ends the program
}

}  // namespace zentavo
