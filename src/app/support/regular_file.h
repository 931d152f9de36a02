#pragma once

#include <cstddef>
#include <string>

namespace zentavo {

enum class LinkPolicy { kFollow, kRefuse };
enum class ReadOutcome { kRead, kMissing, kFailed };

// Reads the whole of a regular file of at most max_bytes. A directory, a
// pipe, a device (which may never end, as /dev/zero) or a file past the
// bound is refused before it is read, with error saying what it is.
ReadOutcome ReadRegularFile(const std::string& path, size_t max_bytes, LinkPolicy links,
                            std::string* text, std::string* error);

}  // namespace zentavo
