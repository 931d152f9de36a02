/*
 * Sends the page a description of the screen in a fixed order: title, texts, buttons, menu items,
 * then the figures to end it. Titles, texts and labels pass through SpokenText first; the figures
 * go as they are.
 */
#include "platform/web/page_mirror.h"

#include "platform/web/page_js.h"

namespace zentavo {
namespace {

// Flattens the menu tree depth first: a popup at depth 0 is followed at once by its own items at
// depth 1.
void ShowMenuItems(const std::vector<MenuItem>& items, int depth) {
  for (const MenuItem& item : items) {
    zentavo_mirror_menu_item(depth, SpokenText(item.text).c_str(), item.command, item.grayed);
    if (item.IsPopup()) ShowMenuItems(item.items, depth + 1);
  }
}

}  // namespace

void ShowScreenMirror(const ScreenDescription& screen, const std::string& figures) {
  std::string title = SpokenText(screen.title);
  if (screen.minimized) title += ", minimized: Enter restores it";
  zentavo_mirror_begin(title.c_str());
  for (const std::string& text : screen.texts) zentavo_mirror_text(SpokenText(text).c_str());
  for (const DescribedButton& b : screen.buttons) {
    zentavo_mirror_button(b.id, SpokenText(b.label).c_str(), b.enabled, b.focused);
  }
  ShowMenuItems(screen.menu, 0);
  zentavo_mirror_end(figures.c_str());
}

void AnnounceOnPage(const std::string& sentence) { zentavo_page_announce(sentence.c_str()); }

}  // namespace zentavo
