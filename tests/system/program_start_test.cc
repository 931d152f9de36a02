/*
 * Tests how the program starts from the services it is handed: a clock, an optional copy lock and
 * an optional draw journal. The lock is asked before the journal is read, and its answer decides
 * whether the journal is replayed into the history and a program is built at all. What was found
 * on the way comes back beside the program, so it can be read even when there is no program. The
 * two classes below give fixed answers and count the calls that matter.
 */
#include "system/program_start.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "system_fixture.h"

namespace zentavo {
namespace {

class AnsweringLock : public CopyLock {
 public:
  explicit AnsweringLock(CopyLockState answer) : answer_(answer) {}
  CopyLockState Take() override {
    ++takes;
    return answer_;
  }
  // Returns its text whatever the answer is; the start is expected to pass it on for kUnavailable
  // alone.
  std::string Problem() const override { return "the lock file is on a read-only disk"; }
  int takes = 0;

 private:
  CopyLockState answer_;
};

// Replays one appended draw with a warning, and tells of it at start when
// given a notice.
class OneDrawJournal : public JournalStorage {
 public:
  explicit OneDrawJournal(std::string notice) : notice_(std::move(notice)) {}
  void Replay(DrawHistory& history, std::vector<std::string>* warnings) override {
    ++replays;
    DrawRecord record;
    record.numbers = {1, 2, 3, 4, 5, 6};
    // The extra draw makes a replay visible in the history: 1380 built-in draws become 1381.
    history.Append(record);
    warnings->push_back("zentavo: line 3 skipped");
  }
  std::string StartNotice() const override { return notice_; }
  bool RecordAppend(int, const DrawRecord&, std::string*) override { return true; }
  bool RecordCorrection(int, const DrawRecord&, std::string*) override { return true; }
  bool RecordRemoval(int, const DrawRecord&, std::string*) override { return true; }
  std::string Name() const override { return "draws.journal"; }
  int replays = 0;

 private:
  std::string notice_;
};

std::string MainWindowTitle() {
  testing::SystemFixture fixture;
  // Returned as a string of its own, so it outlasts the fixture.
  return fixture.top()->title();
}

TEST(ProgramStartTest, TheLockDecidesWhetherTheJournalIsReadAndTheProgramStarts) {
  struct Case {
    CopyLockState lock;
    bool starts;
    const char* problem;
  };
  const Case cases[] = {
      {CopyLockState::kHeld, true, ""},
      {CopyLockState::kAwaited, true, ""},
      {CopyLockState::kUnavailable, true, "the lock file is on a read-only disk"},
      {CopyLockState::kHeldElsewhere, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lock));
    // Clock, lock and journal are declared before the started program and so outlive it; the app
    // keeps a pointer to the journal as its store.
    testing::StepClock clock;
    AnsweringLock lock(c.lock);
    OneDrawJournal journal("");
    Services services{clock, &lock, &journal};
    const StartedProgram started = StartProgram(services, DrawHistory::BuiltIn());
    EXPECT_EQ(lock.takes, 1);
    EXPECT_EQ(started.found.lock, c.lock);
    EXPECT_EQ(started.found.lock_problem, c.problem);
    // A second copy reads nothing: the running copy may be writing.
    EXPECT_EQ(journal.replays, c.starts ? 1 : 0);
    EXPECT_EQ(started.found.journal_warnings.size(), c.starts ? 1u : 0u);
    ASSERT_EQ(started.program != nullptr, c.starts);
    // A refused start leaves the program pointer null, so nothing below may run for it.
    if (!c.starts) continue;
    App& app = started.program->app();
    EXPECT_EQ(app.history().DrawCount(), 1381);
    EXPECT_EQ(app.store(), &journal);
    EXPECT_EQ(app.main_window(), started.program->desktop().TopWindow());
  }
}

TEST(ProgramStartTest, TheJournalsNoticeStandsOverTheMainWindowOnlyWhenItSaysSomething) {
  const std::string main_title = MainWindowTitle();
  for (const std::string notice : {"", "2 lines of draws.journal could not be replayed"}) {
    SCOPED_TRACE(notice);
    testing::StepClock clock;
    OneDrawJournal journal(notice);
    Services services{clock, nullptr, &journal};
    const StartedProgram started = StartProgram(services, DrawHistory::BuiltIn());
    ASSERT_NE(started.program, nullptr);
    EXPECT_EQ(started.program->desktop().TopWindow()->title(),
              notice.empty() ? main_title : "Zentavo");
  }
}

TEST(ProgramStartTest, WithoutLockOrJournalTheProgramRunsAloneOverTheHistoryGiven) {
  testing::StepClock clock;
  // Lock and journal stay null here. Having no lock counts as holding it, and with no journal the
  // history keeps its 1380 draws.
  Services services{clock};
  const StartedProgram started = StartProgram(services, DrawHistory::BuiltIn());
  EXPECT_EQ(started.found.lock, CopyLockState::kHeld);
  EXPECT_TRUE(started.found.journal_warnings.empty());
  ASSERT_NE(started.program, nullptr);
  EXPECT_EQ(started.program->app().store(), nullptr);
  EXPECT_EQ(started.program->app().history().DrawCount(), 1380);
}

}  // namespace
}  // namespace zentavo
