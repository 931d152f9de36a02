// Statistics and a ticket check asked of a range or period no window offers
// stop the program in every build type rather than print a wrong figure.
#include <gtest/gtest.h>

#include <functional>

#include "app/cli/ticket_check.h"
#include "history/draw_history.h"
#include "statistics/stats_conjunction.h"
#include "statistics/stats_frequency.h"
#include "statistics/stats_gap_test.h"

namespace zentavo {
namespace {

struct BrokenCall {
  const char* what;
  std::function<void()> call;
};

TEST(InvariantChecks, StatisticsAndTicketsFromBrokenArgumentsStopInEveryBuild) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const BrokenCall cases[] = {
      {"periods 1..5", [&] { statistics::ComputeFrequencyStats(history, 0); }},
      {"periods 1..5", [&] { statistics::ComputeConjunctionStats(history, 1, 6); }},
      {"every longer length",
       [] {
         statistics::SimulatedGapP({}, statistics::GapLayout{10, 0, 2}, 0, {});
       }},
      {"between once and every draw",
       [] {
         statistics::SimulatedGapP({statistics::GapGroup{1, std::nullopt, 0, 1}},
                                   statistics::GapLayout{10, 0, 11}, 0, {});
       }},
      {"from no later than to",
       [&] {
         cli::CheckTicket(history, {1, 2, 3, 4, 5, 6}, 9, 8);
       }},
      {"from no later than to",
       [&] {
         cli::CheckTicket(history, {1, 2, 3, 4, 5, 6}, 0, history.DrawCount());
       }},
  };
  for (const BrokenCall& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DEATH(c.call(), c.what);
  }
}

}  // namespace
}  // namespace zentavo
