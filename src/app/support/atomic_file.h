#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

namespace zentavo {

// Puts bytes at path whole or not at all: they go to a temporary file in
// path's directory, are synced, and the temporary is renamed over path, so
// a failure (a full disk, a kill) never leaves a half file over a good one.
// The temporary is removed on failure. mode is narrowed by the umask, but
// the owner may always read and write what it wrote. A
// symbolic link stays, and the file it leads to is replaced; one that leads
// to no file is refused, and so is a path through a link of another user in
// a directory that others share (link_resolution.h). A path that names a pipe or a device is written
// straight through, as nothing can be renamed over those.
enum class ReplaceOutcome {
  kReplaced,
  kLeftAsItWas,  // error says why
  kNotSynced,    // in place, but its name may not survive a power loss
};
ReplaceOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes, mode_t mode,
                                     std::string* error);

}  // namespace zentavo
