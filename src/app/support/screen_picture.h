#pragma once

#include <string>

#include "platform/surface.h"

// Pictures of the screen that the user keeps, in the user's own pictures
// folder.
namespace zentavo {

// What `xdg-user-dir PICTURES` answers when that command exists and names
// an existing directory; otherwise $HOME; "." when even that is unset.
std::string PicturesDirectory();

// Writes screen as a PNG to path, whole or not at all. False with the
// reason, naming the file, in error.
bool SaveScreenPicture(const std::string& path, const Surface& screen, std::string* error);

}  // namespace zentavo
