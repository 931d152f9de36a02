#pragma once

#include <optional>
#include <string>

#include "platform/host_window_choice.h"

// The real window's size and fullscreen state as the user last left them,
// kept in ConfigDirectory()/window.conf for the next start. The file is
// text, written whole: a header line "zentavo-window 1", then
// "size WIDTH HEIGHT" and "fullscreen yes" or "fullscreen no".
namespace zentavo {

std::string WindowSettingsPath();

std::string FormatWindowSettings(const HostWindowChoice& choice);
// nullopt for anything but a file that FormatWindowSettings could write.
std::optional<HostWindowChoice> ParseWindowSettings(const std::string& text);

// The remembered choice; nullopt when there is none, with a warning in
// *warning when the file is there but unreadable or not a settings file.
std::optional<HostWindowChoice> LoadWindowSettings(std::string* warning);
// Writes the choice whole; false with a message when it was not kept.
bool SaveWindowSettings(const HostWindowChoice& choice, std::string* error);

}  // namespace zentavo
