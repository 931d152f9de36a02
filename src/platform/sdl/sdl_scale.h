#pragma once

#include <optional>

#include "platform/geometry.h"

// The arithmetic of showing the desktop's screen in a window of any size:
// the whole-number scale, where the scaled screen goes, and which screen
// pixel a pointer position names. Nothing here touches SDL, so the rules
// can be tested alone.
namespace zentavo {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
};

// The largest whole number n with n * screen inside area; 0 when not even
// the screen itself fits.
int WholeScaleFitting(Size area, Size screen);

// The scale a window opens at: the largest one whose window, frame
// included, fits the work area; at least 1.
int FirstScale(Size work_area, Size frame, Size screen);

// Where the screen is drawn in a drawable of that size: the largest
// whole-number scale that fits, centred. A drawable smaller than the screen
// shows it at scale 1, centred and cut (the area then reaches past it).
struct ScreenPlacement {
  int scale = 1;
  Rect area;  // in drawable pixels
};
ScreenPlacement PlaceScreen(Size drawable, Size screen);

// Pointer positions come in window coordinates; on a high-DPI display the
// drawable has more pixels than the window has coordinates.
struct ScreenMapping {
  Size window;
  Size drawable;
  Size screen;
  ScreenPlacement placement;
};
ScreenMapping MapScreen(Size window, Size drawable, Size screen);

// The screen pixel under a window position; nullopt in the margin.
std::optional<Point> ScreenPixelAt(const ScreenMapping& mapping, Point window_point);
// The same, kept on the screen: a pointer held down and dragged outside
// still moves along its edge.
Point NearestScreenPixel(const ScreenMapping& mapping, Point window_point);

}  // namespace zentavo
