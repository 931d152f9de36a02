// A broken invariant of a figure or of a save stops the program in every
// build type; a developer's check (assert) stops it in the sanitize build,
// the one that keeps asserts.
#include <gtest/gtest.h>

#include <functional>

#include "analyses/conjunction_analyzer_figures.h"
#include "analyses/frequency_analyzer_figures.h"
#include "analyses/regression_analyzer_figures.h"
#include "analyses/skipping_habit_figures.h"
#include "dateselect/data_entry_save.h"
#include "history/draw_history.h"
#include "resources/pixel_art.h"
#include "shell/app_state.h"

namespace zentavo {
namespace {

struct BrokenCall {
  const char* what;
  std::function<void()> call;
};

TEST(InvariantChecks, AFigureOrASaveFromBrokenStateStopsInEveryBuild) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const BrokenCall cases[] = {
      {"TimePeriod", [&] { ComputeFrequencyFigures(history, 0); }},
      {"TestedNumber", [&] { ComputeConjunctionFigures(history, 43, 1); }},
      {"TimePeriod", [&] { ComputeConjunctionFigures(history, 1, 7); }},
      {"TestedNumber", [&] { ComputeRegressionFigures(history, 0); }},
      {"SignedFixedText", [] { FixedText(-0.5, 2); }},
      {"TimePeriod", [&] { ComputeSkippingFigures(history, 1, 0); }},
      {"SelectedDraw and WorkingRow",
       [] {
         DrawHistory held = DrawHistory::BuiltIn();
         AppState state;
         state.WorkingRow = 5;
         state.SelectedDraw = held.DrawCount() - 209 + 6;  // row 6's draw
         StoreEntry(DrawRecord{{1, 2, 3, 4, 5, 6}}, held, state, nullptr);
       }},
  };
  for (const BrokenCall& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DEATH(c.call(), c.what);
  }
}

TEST(InvariantChecks, ADevelopersCheckRunsInTheSanitizeBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "this build type compiles asserts out; the sanitize build keeps them";
#else
  static const char* const kRows[] = {"..", "."};
  const PixelArt art{2, 2, kRows};
  EXPECT_DEATH(DecodePixelArt(art), "wrong width");
#endif
}

}  // namespace
}  // namespace zentavo
