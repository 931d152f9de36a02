#pragma once

#include <string>

// Where the program keeps its files on this machine, after the XDG base
// directory rules: a variable that is unset, empty or not absolute counts
// as unset.
namespace zentavo {

// $XDG_DATA_HOME/zentavo, or ~/.local/share/zentavo.
std::string DataDirectory();
// DataDirectory()/draws.journal.
std::string JournalPath();
// DataDirectory()/zentavo.lock.
std::string LockPath();
// $XDG_CONFIG_HOME/zentavo, or ~/.config/zentavo.
std::string ConfigDirectory();

// Creates directory and whichever of its parents are missing, each with
// mode 0700. Existing directories are left as they are.
bool MakeDirectories(const std::string& directory, std::string* error);

// The directory part of path ("." when it has none).
std::string ParentDirectory(const std::string& path);

}  // namespace zentavo
