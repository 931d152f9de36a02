// zentavo in a browser tab: the program of the real window, with the page's
// canvas for its screen, localStorage for its journal and a tab lock in
// place of the lock file.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/web/draws_csv_page.h"
#include "app/web/local_storage_journal.h"
#include "app/web/web_host.h"
#include "platform/desktop.h"
#include "platform/web/browser_clock.h"
#include "platform/web/page.h"
#include "platform/web/page_mirror.h"
#include "platform/web/tab_lock.h"
#include "platform/web/web_backend.h"
#include "shell/app.h"
#include "system/screen_reader.h"
#include "system/start_system.h"

namespace zentavo {
namespace {

constexpr char kLockName[] = "zentavo";
constexpr char kJournalKey[] = "zentavo/draws.journal";
constexpr long kHundredthsPerDay = 8640000;

// ?clock=N fixes the time of day in hundredths of a second, as
// `zentavo-cli render --clock N` does, so that both draw the same random pick.
std::unique_ptr<Clock> PageClock() {
  std::optional<std::string> fixed = PageParameter("clock");
  if (!fixed) return std::make_unique<BrowserClock>();
  char* end = nullptr;
  errno = 0;
  long hundredths = std::strtol(fixed->c_str(), &end, 10);
  if (fixed->empty() || *end != '\0' || errno != 0 || hundredths < 0 ||
      hundredths >= kHundredthsPerDay) {
    std::fprintf(stderr,
                 "zentavo: clock=%s is not hundredths of a second 0..8639999; the browser's "
                 "clock is used\n",
                 fixed->c_str());
    return std::make_unique<BrowserClock>();
  }
  return std::make_unique<BrowserClock>(hundredths);
}

DrawHistory ReplayedHistory(LocalStorageJournal& journal) {
  DrawHistory history = DrawHistory::BuiltIn();
  // stdio, not iostream: the stream library and its locales were a third
  // of the page's WebAssembly.
  std::vector<std::string> warnings;
  journal.Load(history, &warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  return history;
}

class WebProgram {
 public:
  WebProgram()
      : journal_(kJournalKey),
        history_(ReplayedHistory(journal_)),
        clock_(PageClock()),
        app_(desktop_, history_, *clock_, &journal_),
        host_(app_),
        backend_(
            desktop_, [] { End(); }, host_),
        files_(app_, journal_, [this] { MirrorScreen(); }),
        reader_(app_) {
    backend_.WatchScreen([this] { MirrorScreen(); });
  }

  // Shows the main window at once; input waits for the tab lock.
  void Start() {
    StartSystem(app_);
    backend_.ShowFirstFrame();
    RequestTabLock(kLockName, [this](TabLock answer) { OnTabLock(answer); });
  }

 private:
  void OnTabLock(TabLock answer) {
    switch (answer) {
      case TabLock::kHeld:
        backend_.TakeInput();
        files_.Listen();
        ShowPageStatus(PageState::kRunning, "");
        break;
      case TabLock::kUnsupported:
        // The journal still refuses a save over changes it has not seen.
        backend_.TakeInput();
        files_.Listen();
        ShowPageStatus(PageState::kRunning,
                       "Keep the analyzer open in one tab only: this browser cannot check that "
                       "here.");
        break;
      case TabLock::kHeldElsewhere:
        ShowPageStatus(PageState::kWatching,
                       "The analyzer is already open in another tab or window, so this one takes "
                       "no input. It starts by itself when that one is closed.");
        ReloadPageWhenTabLockFrees(kLockName);
        break;
    }
  }

  void MirrorScreen() {
    if (!reader_.Look()) return;
    ShowScreenMirror(reader_.screen(), reader_.figures());
    if (!reader_.announcement().empty()) AnnounceOnPage(reader_.announcement());
  }

  static void End() {
    ReleaseTabLock();
    ShowPageStatus(PageState::kEnded, "The analyzer has ended. Reload the page to start it again.");
  }

  LocalStorageJournal journal_;
  DrawHistory history_;
  std::unique_ptr<Clock> clock_;
  Desktop desktop_;
  App app_;
  WebHost host_;
  WebBackend backend_;
  DrawsCsvPage files_;
  ScreenReader reader_;
};

}  // namespace
}  // namespace zentavo

int main() {
  // The page's events drive the program after main returns, so what they
  // act on must outlive it; the runtime stays alive and this is never
  // destroyed.
  static zentavo::WebProgram program;
  program.Start();
  return 0;
}
