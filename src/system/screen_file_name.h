#pragma once

#include <ctime>
#include <string>

// The name a saved screen gets: the program, the open window and the time,
// so that pictures of one session sort in the order they were taken.
namespace zentavo {

struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

// The fields of what localtime_r gives.
LocalTime LocalTimeOf(const std::tm& t);

// "zentavo-frequency-analyzer" for WindowState 1, "zentavo-main-window" for 0.
std::string WindowFileStem(int window_state);

// "zentavo-frequency-analyzer-2026-12-22-105700.png".
std::string ScreenFileName(int window_state, const LocalTime& time);

}  // namespace zentavo
