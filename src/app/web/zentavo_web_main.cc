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
#include "app/web/web_host.h"
#include "app/web/web_services.h"
#include "platform/web/browser_clock.h"
#include "platform/web/page.h"
#include "platform/web/page_mirror.h"
#include "platform/web/web_backend.h"
#include "system/program_start.h"
#include "system/screen_reader.h"

namespace zentavo {
namespace {

constexpr long kHundredthsPerDay = 8640000;

// ?clock=N fixes the time of day in hundredths of a second, as
// `zentavo-cli render --clock N` does, so that both draw the same random pick.
// A bad one is complained of in *complaint, said after the journal's
// warnings.
std::unique_ptr<Clock> PageClock(std::string* complaint) {
  std::optional<std::string> fixed = PageParameter("clock");
  if (!fixed) return std::make_unique<BrowserClock>();
  char* end = nullptr;
  errno = 0;
  long hundredths = std::strtol(fixed->c_str(), &end, 10);
  if (fixed->empty() || *end != '\0' || errno != 0 || hundredths < 0 ||
      hundredths >= kHundredthsPerDay) {
    *complaint = "zentavo: clock=" + *fixed +
                 " is not hundredths of a second 0..8639999; the browser's clock is used";
    return std::make_unique<BrowserClock>();
  }
  return std::make_unique<BrowserClock>(hundredths);
}

class WebProgram {
 public:
  // The main window is open and the tab lock asked for; input waits for
  // its answer.
  WebProgram()
      : services_(PageClock(&clock_complaint_), [this](TabLock answer) { OnTabLock(answer); }),
        started_(StartProgram(services_.services(), DrawHistory::BuiltIn())),
        host_(app()),
        backend_(
            started_.program->desktop(), [this] { End(); }, host_),
        files_(app(), services_.journal(), [this] { MirrorScreen(); }),
        reader_(app()) {
    // stdio, not iostream: the stream library and its locales were a third
    // of the page's WebAssembly.
    for (const std::string& warning : started_.found.journal_warnings)
      std::fprintf(stderr, "%s\n", warning.c_str());
    if (!clock_complaint_.empty()) std::fprintf(stderr, "%s\n", clock_complaint_.c_str());
    backend_.WatchScreen([this] { MirrorScreen(); });
  }

  // Shows the main window at once.
  void Start() { backend_.ShowFirstFrame(); }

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
        services_.lock().ReloadPageWhenFree();
        break;
    }
  }

  void MirrorScreen() {
    if (!reader_.Look()) return;
    ShowScreenMirror(reader_.screen(), reader_.figures());
    if (!reader_.announcement().empty()) AnnounceOnPage(reader_.announcement());
  }

  App& app() { return started_.program->app(); }

  void End() {
    services_.lock().Release();
    ShowPageStatus(PageState::kEnded, "The analyzer has ended. Reload the page to start it again.");
  }

  std::string clock_complaint_;
  WebServices services_;
  StartedProgram started_;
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
