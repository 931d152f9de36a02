#pragma once

namespace zentavo {

class App;
class Window;

// Button 1017 of a window opened from a select-date window: the select-date
// window's menu items come back, WindowState returns to its variant (11 to
// 5, 12 to 8, 13 to 7) and following closes. In any other WindowState
// following only closes.
void ReturnToSelectDate(App& app, Window* following);

}  // namespace zentavo
