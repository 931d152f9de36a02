#pragma once

#include "platform/window.h"

namespace zentavo {

class App;

// A window of the system. Its commands go through the shared command table;
// the window itself supplies its paint and the window-specific operations
// that table entries call. A window without such an operation ignores it.
class SystemWindow : public WindowClient {
 public:
  explicit SystemWindow(App& app) : app_(app) {}

  void Command(int id) override;
  Window* window() const { return window_; }
  void Attach(Window* window) { window_ = window; }

  // Redraws run by the internal commands 11115..11118.
  virtual void RedrawCalendar() {}
  virtual void DrawPatternStrokes() {}
  virtual void DrawSkippingTable() {}
  virtual void ToggleEntryNumber() {}
  // Select-date navigation (1021..1026, 301..304, 401..404) and 1020.
  virtual void Navigate(int command) { (void)command; }
  virtual void OpenFollowingWindow() {}
  // 1019 "Generate New Random Numbers".
  virtual void GenerateNewRandomNumbers() {}
  // 1000 "Save New Data and Exit" of the data entry window.
  virtual void SaveEntry() {}
  // 1017 of a window opened from a select-date window.
  virtual void ReturnToSelectDate() {}
  // kRemoveNewestEntry, from the data entry calendar's question.
  virtual void RemoveNewestEntry() {}
  // kSaveAndExitProgram or kDiscardAndExitProgram, from the question a close
  // request asks in the data entry window.
  virtual void AnswerCloseQuestion(int command) { (void)command; }

 protected:
  App& app_;
  Window* window_ = nullptr;
};

// The common frame of every analysis window.
class AnalysisWindow : public SystemWindow {
 public:
  using SystemWindow::SystemWindow;
};

}  // namespace zentavo
