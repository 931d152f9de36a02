/*
 * Serves the copy and save-screen actions of the browser tab, preferring a palette PNG built from
 * the screen's pixels and falling back to the canvas's own picture.
 */
#include "app/web/web_host.h"

#include <ctime>
#include <optional>
#include <vector>

#include "platform/indexed_pixels.h"

#include "platform/web/page_js.h"
#include "system/clipboard_text.h"
#include "system/screen_file_name.h"

namespace zentavo {

std::string WebHost::ClipboardText() {
  // The qualified name reaches the free function; unqualified, it would find this member, which
  // takes no argument.
  return zentavo::ClipboardText(app_);
}

void WebHost::SaveScreen(const Surface& screen) {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  const std::string name = ScreenFileName(app_.state().WindowState, LocalTimeOf(t));
  const std::optional<IndexedPixels> indexed = IndexPixels(screen);
  if (!indexed) {
    // Too many colours for a palette: the browser's own PNG of the canvas.
    zentavo_page_download_screen(name.c_str());
    return;
  }
  std::vector<uint8_t> palette;
  for (const Color c : indexed->palette) palette.insert(palette.end(), {c.r, c.g, c.b});
  // The palette's length is passed in colours, not bytes: 16 colours are 48 bytes here.
  zentavo_page_download_png(name.c_str(), indexed->width, indexed->height, indexed->bit_depth,
                            palette.data(), static_cast<int>(indexed->palette.size()),
                            indexed->rows.data(), static_cast<int>(indexed->row_bytes()));
}

}  // namespace zentavo
