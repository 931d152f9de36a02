// zentavo-cli built without Boost: no report has statistics, and
// report --stats says so.
#include "app/cli/report_table.h"

namespace zentavo::cli {

const ReportStatistics* StatisticsOf(const std::string&) { return nullptr; }

std::vector<std::string> ReportsWithStatistics() { return {}; }

}  // namespace zentavo::cli
