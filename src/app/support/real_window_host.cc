/*
 * Turns the window's copy and save requests into text and a PNG file. A save builds its path from
 * the app's window state and the local time, writes the picture, then reports success or the
 * reason for failure in a modal dialog, or on standard error when that dialog cannot run.
 */
#include "app/support/real_window_host.h"

#include <ctime>
#include <iostream>

#include "app/support/screen_picture.h"
#include "shell/message_dialog.h"
#include "system/clipboard_text.h"
#include "system/screen_file_name.h"

namespace zentavo {
namespace {

LocalTime Now() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return LocalTimeOf(t);
}

}  // namespace

std::string RealWindowHost::ClipboardText() {
  // Qualified, because the bare name would find this method instead of the free function.
  return zentavo::ClipboardText(app_);
}

void RealWindowHost::SaveScreen(const Surface& screen) {
  const std::string path =
      PicturesDirectory() + "/" + ScreenFileName(app_.state().WindowState, Now());
  std::string error;
  if (SaveScreenPicture(path, screen, &error)) {
    Tell("Screen Saved", "The screen was saved as " + path + ".");
  } else {
    // The reason names the file.
    Tell("Screen Not Saved", "The screen could not be saved: " + error + ".");
  }
}

void RealWindowHost::Tell(const std::string& caption, const std::string& text) {
  Desktop& desktop = app_.desktop();
  // With a dialog already open, no second one can be: the terminal hears it.
  if (!desktop.RunModalDialog(desktop.TopWindow(), MessageDialog("ScreenMessage", caption, text)))
    std::cerr << "zentavo: " << text << "\n";
}

}  // namespace zentavo
