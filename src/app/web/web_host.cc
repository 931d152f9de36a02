#include "app/web/web_host.h"

#include <ctime>

#include "platform/web/page_js.h"
#include "system/clipboard_text.h"
#include "system/screen_file_name.h"

namespace zentavo {

std::string WebHost::ClipboardText() {
  return zentavo::ClipboardText(app_);
}

void WebHost::SaveScreen(const Surface&) {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  zentavo_page_download_screen(ScreenFileName(app_.state().WindowState, LocalTimeOf(t)).c_str());
}

}  // namespace zentavo
