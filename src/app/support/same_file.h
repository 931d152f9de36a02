#pragma once

#include <string>

namespace zentavo {

// True when the two paths lead to one file: both exist and are one inode
// (through symlinks, hard links or ../ alike), or, where either does not
// exist yet, they name the same place once the directories that exist are
// resolved.
bool NamesSameFile(const std::string& a, const std::string& b);

}  // namespace zentavo
