/*
 * Closes a window opened over a select-date window and first gives that window back its menu items
 * and its state code.
 */
#include "dateselect/following_window.h"

#include "dateselect/select_date_variant.h"
#include "shell/app.h"
#include "shell/command_ids.h"

namespace zentavo {

void FollowingWindow::OwnCommand(int id) {
  if (id == cmd::kExitSecondLevel) ReturnToSelectDate();
}

void FollowingWindow::ReturnToSelectDate() {
  const SelectDateVariant* variant = SelectDateVariantFor(app_.state().WindowState);
  Window* select_date = window()->owner();
  // The lookup also finds a variant by its own code, 7 as well as 13, so the code is compared
  // again.
  if (variant != nullptr && app_.state().WindowState == variant->following_code &&
      select_date != nullptr) {
    for (int item : variant->items_gray_while_following) {
      app_.desktop().SetMenuItemEnabled(select_date, item, true);
    }
    app_.state().WindowState = variant->code;
  }
  app_.desktop().CloseWindow(window());
}

}  // namespace zentavo
