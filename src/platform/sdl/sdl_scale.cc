#include "platform/sdl/sdl_scale.h"

#include <algorithm>

namespace zentavo {
namespace {

// Division rounding towards minus infinity: a position one pixel left of
// the screen is column -1, not column 0.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The drawable pixel under a window coordinate.
int DrawableCoordinate(int window_coordinate, int window_extent, int drawable_extent) {
  if (window_extent <= 0 || window_extent == drawable_extent) return window_coordinate;
  return static_cast<int>(static_cast<long long>(window_coordinate) * drawable_extent /
                          window_extent);
}

Point Unclamped(const ScreenMapping& m, Point p) {
  const int x = DrawableCoordinate(p.x, m.window.width, m.drawable.width);
  const int y = DrawableCoordinate(p.y, m.window.height, m.drawable.height);
  const int scale = m.placement.scale;
  return {FloorDiv(x - m.placement.area.left, scale), FloorDiv(y - m.placement.area.top, scale)};
}

}  // namespace

int WholeScaleFitting(Size area, Size screen) {
  if (area.width <= 0 || area.height <= 0) return 0;
  return std::min(area.width / screen.width, area.height / screen.height);
}

int FirstScale(Size work_area, Size frame, Size screen) {
  const Size inside{work_area.width - frame.width, work_area.height - frame.height};
  return std::max(1, WholeScaleFitting(inside, screen));
}

ScreenPlacement PlaceScreen(Size drawable, Size screen) {
  ScreenPlacement p;
  p.scale = std::max(1, WholeScaleFitting(drawable, screen));
  const int w = screen.width * p.scale;
  const int h = screen.height * p.scale;
  // Halves rounded down on both sides of zero, so that a cut screen loses
  // as much on the left as a centred one gains margin there.
  p.area = Rect::FromSize(FloorDiv(drawable.width - w, 2), FloorDiv(drawable.height - h, 2), w, h);
  return p;
}

ScreenMapping MapScreen(Size window, Size drawable, Size screen) {
  return {window, drawable, screen, PlaceScreen(drawable, screen)};
}

std::optional<Point> ScreenPixelAt(const ScreenMapping& mapping, Point window_point) {
  const Point p = Unclamped(mapping, window_point);
  if (!Rect::FromSize(0, 0, mapping.screen.width, mapping.screen.height).Contains(p)) {
    return std::nullopt;
  }
  return p;
}

Point NearestScreenPixel(const ScreenMapping& mapping, Point window_point) {
  const Point p = Unclamped(mapping, window_point);
  return {std::clamp(p.x, 0, mapping.screen.width - 1),
          std::clamp(p.y, 0, mapping.screen.height - 1)};
}

}  // namespace zentavo
