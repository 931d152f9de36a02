// Long seeded sequences of user actions on the whole program, with every
// invariant of the state checked after each action. A failure names its seed
// and step; ZENTAVO_SEED=<seed> replays that sequence alone, and
// ZENTAVO_SOAK_EVENTS sets how many actions all the sequences together run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "../../fuzz/user_events.h"
#include "system/state_invariants.h"
#include "system/system_fixture.h"

namespace zentavo {
namespace {

using fuzzing::EventOutcome;
using fuzzing::SeededChoices;
using fuzzing::UserEventDriver;
using testing::SystemFixture;

constexpr int kSequences = 8;
constexpr long kDefaultTotalEvents = 208000;
constexpr size_t kRecentWords = 40;

long EnvLong(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  return end && *end == '\0' && v > 0 ? v : fallback;
}

struct RunReport {
  long events = 0;
  long restarts = 0;
  long help_dialogs = 0;
  int most_draws = 0;
  long saves = 0;
  std::bitset<14> states_seen;
  std::string failure;  // empty when every invariant held
};

uint64_t SeedOf(int sequence) { return 0x5eed0000ULL + static_cast<uint64_t>(sequence); }

RunReport RunRandomUse(uint64_t seed, long events) {
  RunReport report;
  SeededChoices choices(seed);
  UserEventDriver driver;
  auto session = std::make_unique<SystemFixture>();
  std::deque<std::string> recent;
  bool dialog_open = false;
  for (long step = 0; step < events; ++step) {
    const EventOutcome out = driver.Next(session->app, choices);
    recent.push_back(out.word);
    if (recent.size() > kRecentWords) recent.pop_front();
    std::string broken = out.error.empty() ? CheckStateInvariants(session->app) : out.error;
    if (!broken.empty()) {
      std::ostringstream msg;
      msg << "seed " << seed << " step " << step << ": " << broken
          << "\n  replay: ZENTAVO_SEED=" << seed << " ZENTAVO_SOAK_EVENTS=" << step + 1
          << " system_tests --gtest_filter='RandomUse*'"
          << "\n  last actions since the last start:";
      for (const std::string& w : recent) msg << ' ' << w;
      report.failure = msg.str();
      return report;
    }
    ++report.events;
    const AppState& s = session->state();
    if (s.WindowState >= 0 && s.WindowState < 14) report.states_seen.set(s.WindowState);
    const bool open = session->desktop.ModalDialog() != nullptr;
    if (open && !dialog_open) ++report.help_dialogs;
    dialog_open = open;
    report.most_draws = std::max(report.most_draws, session->history.DrawCount());
    if (out.word == "button:1000" && s.WindowState == 7) ++report.saves;
    if (session->desktop.quit_requested()) {
      session = std::make_unique<SystemFixture>();
      recent.clear();
      dialog_open = false;
      ++report.restarts;
    }
  }
  return report;
}

class RandomUse : public ::testing::TestWithParam<int> {};

TEST_P(RandomUse, EveryInvariantHoldsAfterEveryAction) {
  const long total = EnvLong("ZENTAVO_SOAK_EVENTS", kDefaultTotalEvents);
  const long replay_seed = EnvLong("ZENTAVO_SEED", 0);
  uint64_t seed = SeedOf(GetParam());
  long events = total / kSequences;
  if (replay_seed != 0) {
    if (GetParam() != 0) GTEST_SKIP() << "replaying seed " << replay_seed << " in sequence 0 only";
    seed = static_cast<uint64_t>(replay_seed);
    events = total;
  }
  const RunReport r = RunRandomUse(seed, events);
  ASSERT_EQ(r.failure, "");
  std::cout << "seed " << seed << ": " << r.events << " actions, " << r.restarts << " restarts, "
            << r.help_dialogs << " dialogs, " << r.saves << " saves, up to " << r.most_draws
            << " draws, states seen " << r.states_seen.count() << " of 14\n";
  // A sequence that never reaches the deep windows proves little: the
  // actions must keep finding every state of the program.
  if (replay_seed == 0 && events >= 20000) {
    EXPECT_TRUE(r.states_seen.all()) << "states seen: " << r.states_seen;
    EXPECT_GT(r.help_dialogs, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, RandomUse, ::testing::Range(0, kSequences));

// Found by a long random run: a main-window button held down with the
// mouse while the keyboard opens a help dialog fired when released, and
// opened its window past the modal dialog (seed 1592590342, step 354242).
TEST(RandomUseFindings, AButtonHeldWhileADialogOpensDoesNotFireOnRelease) {
  SystemFixture f;
  const Rect client = f.app.main_window()->client_rect();
  // The middle of "Archives and Trend Analyses" (1007).
  const Point held{client.left + 359 + 114, client.top + 330 + 17};
  f.desktop.MouseDown(held, MouseButton::kLeft);
  ASSERT_TRUE(f.desktop.ChooseMenuCommand(f.app.main_window(), 116));
  ASSERT_NE(f.desktop.ModalDialog(), nullptr);
  f.desktop.MouseUp(held, MouseButton::kLeft);
  f.desktop.Update();
  EXPECT_EQ(f.state().WindowState, 0);
  EXPECT_EQ(CheckStateInvariants(f.app), "");
}

}  // namespace
}  // namespace zentavo
