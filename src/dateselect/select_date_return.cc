/*
 * Closes the given following window, after enabling the select-date window's grayed menu items and
 * restoring its WindowState code.
 */
#include "dateselect/select_date_return.h"

#include "dateselect/select_date_variant.h"
#include "shell/app.h"

namespace zentavo {

void ReturnToSelectDate(App& app, Window* following) {
  const SelectDateVariant* variant = SelectDateVariantFor(app.state().WindowState);
  Window* select_date = following->owner();
  // The lookup also accepts the variant's own code, so the following code is compared explicitly.
  if (variant != nullptr && app.state().WindowState == variant->following_code &&
      select_date != nullptr) {
    for (int item : variant->items_gray_while_following) {
      app.desktop().SetMenuItemEnabled(select_date, item, true);
    }
    app.state().WindowState = variant->code;
  }
  app.desktop().CloseWindow(following);
}

}  // namespace zentavo
