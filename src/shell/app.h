#pragma once

#include "history/draw_history.h"
#include "platform/desktop.h"
#include "platform/services.h"
#include "shell/app_state.h"

namespace zentavo {

class App;
class DrawStore;

// The windows of the system, made by the layer above them, so that the core
// opens them by WindowState without knowing their classes.
struct WindowFactory {
  // Creates and shows the main window and runs its construction steps.
  Window* (*open_main_window)(App& app);
  // Sets WindowState to code and opens the analysis window of that code over
  // owner.
  Window* (*open_analysis_window)(App& app, int code, Window* owner);
};

// The running system: the desktop it shows on, the draw history, the
// globals, and the machine's services.
class App {
 public:
  // store may be null: saves then change only the history in memory.
  App(Desktop& desktop, DrawHistory& history, Clock& clock, DrawStore* store = nullptr);

  // Constructs and shows the main window (WindowState 0); windows keeps
  // making every window of the run.
  void Start(const WindowFactory& windows);
  // The analysis window of WindowState code over owner; WindowState becomes
  // code.
  Window* OpenAnalysisWindow(int code, Window* owner);

  Desktop& desktop() { return desktop_; }
  const Desktop& desktop() const { return desktop_; }
  DrawHistory& history() { return history_; }
  const DrawHistory& history() const { return history_; }
  AppState& state() { return state_; }
  const AppState& state() const { return state_; }
  Clock& clock() { return clock_; }
  DrawStore* store() { return store_; }
  Window* main_window() const { return main_window_; }

  // Sends an internal command to the MainWindow, synchronously.
  void SendInternalCommand(int command);
  // Invalidates (3, 3)-(637, 394) of window without erasing.
  void RefreshChart(Window* window);
  // Six distinct numbers 1..42 into RandomPick, reseeded from the clock.
  void MakeRandomPick();

 private:
  Desktop& desktop_;
  DrawHistory& history_;
  Clock& clock_;
  DrawStore* store_;
  AppState state_;
  const WindowFactory* windows_ = nullptr;
  Window* main_window_ = nullptr;
};

}  // namespace zentavo
