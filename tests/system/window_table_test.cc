// The table of analysis windows holds one row per WindowState value and
// refuses any other code outright, rather than opening some window.
#include "system/window_table.h"

#include <gtest/gtest.h>

#include "shell/window_states.h"
#include "system_fixture.h"

namespace zentavo {
namespace {

TEST(WindowTable, EveryAnalysisWindowStateHasItsOwnRow) {
  for (int state = window_state::kFrequencyAnalyzer; state <= window_state::kLast; ++state) {
    EXPECT_EQ(AnalysisWindowFor(state).code, state);
    EXPECT_NE(AnalysisWindowFor(state).make, nullptr) << state;
  }
}

TEST(WindowTableDeathTest, ACodeOfNoWindowEndsTheProgram) {
  for (int code : {-1, window_state::kMainWindow, window_state::kLast + 1}) {
    EXPECT_DEATH(AnalysisWindowFor(code), "WindowState -?[0-9]+ names no analysis window") << code;
  }
}

TEST(WindowTableDeathTest, OpeningACodeOfNoWindowEndsTheProgram) {
  testing::SystemFixture system;
  for (int code : {window_state::kMainWindow, window_state::kLast + 1}) {
    EXPECT_DEATH(OpenAnalysisWindow(system.app, code, system.app.main_window()),
                 "names no analysis window")
        << code;
  }
}

}  // namespace
}  // namespace zentavo
