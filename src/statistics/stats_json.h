#pragma once

#include "history/json_writer.h"
#include "statistics/stats_conjunction.h"
#include "statistics/stats_frequency.h"
#include "statistics/stats_overdue.h"
#include "statistics/stats_regression.h"
#include "statistics/stats_skipping.h"

// The statistics as JSON objects, each written as one value. Arrays "by
// number" hold 42 entries, the first for number 1; a value that does not
// exist is null.
namespace zentavo::statistics {

void WriteFrequencyStats(JsonWriter& json, const FrequencyStats& s);
void WriteSkippingStats(JsonWriter& json, const SkippingStats& s);
void WriteOverdueStats(JsonWriter& json, const OverdueStats& s);
void WriteConjunctionStats(JsonWriter& json, const ConjunctionStats& s);
void WriteRegressionStats(JsonWriter& json, const RegressionStats& s);

}  // namespace zentavo::statistics
