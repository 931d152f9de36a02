#pragma once

#include <string>

#include "platform/surface.h"

// Pictures of the screen that the user keeps, in the user's own pictures
// folder.
namespace zentavo {

// What `xdg-user-dir PICTURES` answers when that command exists and names
// an existing directory; otherwise $HOME; "." when even that is unset.
std::string PicturesDirectory();

// Writes screen as a PNG to path: to a temporary file beside it first,
// renamed over path only once complete and synced, so that a failure never
// leaves half a picture. False with the reason in error.
bool SaveScreenPicture(const std::string& path, const Surface& screen, std::string* error);

}  // namespace zentavo
