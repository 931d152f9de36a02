#pragma once

#include <sys/stat.h>

#include <string>

// Following symbolic links as the kernel's protected_symlinks rule lets an
// open follow them: a link in a directory that others share (sticky, or
// writable by every user) is followed only when it is this user's or the
// directory owner's. Resolving a path by hand (as realpath(3) does) and then
// writing to what it found would step around that rule, so an output's
// links are resolved here instead.
namespace zentavo {

// Whether this process may follow the link of link_st that stands in the
// directory of directory_st.
bool MayFollowLink(const struct stat& link_st, const struct stat& directory_st);

enum class LinkResolution {
  kResolved,  // *resolved is the absolute path of the file, no link in it
  kMissing,   // some part of the path does not exist or cannot be looked at
  kRefused,   // a link on the way may not be followed; *error names it
};

// Resolves every link of path, part by part, as realpath(3) does, checking
// each with MayFollowLink before it is followed.
LinkResolution ResolveLinks(const std::string& path, std::string* resolved, std::string* error);

}  // namespace zentavo
