/*
 * Resolves the symbolic links of a path by walking it part by part, checking who owns each link
 * before reading it. The walk keeps the prefix resolved so far and a stack of parts still to go,
 * onto which a link's target is pushed. Only a refusal sets the error text, and only success
 * writes the resolved path.
 */
#include "app/support/link_resolution.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

namespace zentavo {
namespace {

// As the kernel's limit on the links of one path walk.
constexpr int kMaxLinks = 40;

// The parts of path, the last first, so that the next to walk is at the back.
void PushParts(const std::string& path, std::vector<std::string>* parts) {
  std::vector<std::string> in_order;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > start) in_order.emplace_back(path, start, end - start);
    start = end + 1;
  }
  // "a/b" goes in as b, a. A link's target thus lies on top of the parts that followed the link
  // and is walked first.
  parts->insert(parts->end(), in_order.rbegin(), in_order.rend());
}

bool ReadLink(const std::string& path, std::string* target) {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
  // readlink cuts a long target silently, so a full buffer counts as failure.
  if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return false;
  target->assign(buffer.data(), static_cast<size_t>(n));
  return true;
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

// Either the sticky or the world-writable bit makes a directory shared. In one of mode 1777 owned
// by root, user 1000 follows root's links and their own, but not those of user 1001.
bool MayFollowLink(const struct stat& link_st, const struct stat& directory_st) {
  if (link_st.st_uid == geteuid()) return true;
  const bool shared = (directory_st.st_mode & (S_ISVTX | S_IWOTH)) != 0;
  return !shared || link_st.st_uid == directory_st.st_uid;
}

LinkResolution ResolveLinks(const std::string& path, std::string* resolved, std::string* error) {
  // done is the resolved part, "" standing for the root.
  std::string done;
  if (path.empty() || path[0] != '/') {
    std::vector<char> cwd(PATH_MAX);
    if (getcwd(cwd.data(), cwd.size()) == nullptr) return LinkResolution::kMissing;
    done = cwd.data();
    if (done == "/") done.clear();
  }
  std::vector<std::string> parts;
  PushParts(path, &parts);
  int links = 0;
  while (!parts.empty()) {
    const std::string part = std::move(parts.back());
    parts.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      // "/a/b" becomes "/a"; at the root rfind finds nothing, min turns that into 0, and ".."
      // stays there.
      done.erase(std::min(done.rfind('/'), done.size()));
      continue;
    }
    const std::string next = done + "/" + part;
    struct stat st;
    if (lstat(next.c_str(), &st) != 0) return LinkResolution::kMissing;
    if (!S_ISLNK(st.st_mode)) {
      done = next;
      continue;
    }
    struct stat directory_st;
    const std::string directory = done.empty() ? "/" : done;
    if (stat(directory.c_str(), &directory_st) != 0) return LinkResolution::kMissing;
    if (!MayFollowLink(st, directory_st)) {
      *error = next + ": it is a symbolic link of another user (uid " + std::to_string(st.st_uid) +
               ") in " + directory + ", a directory that others share (mode " +
               ModeText(directory_st.st_mode) + "), and such a link is never followed";
      return LinkResolution::kRefused;
    }
    std::string target;
    // A loop of links ends here, at the 41st.
    if (++links > kMaxLinks || !ReadLink(next, &target)) return LinkResolution::kMissing;
    // A relative target goes on from the link's directory, as done was not advanced: "../b" read
    // at /a/l leads to /b.
    if (!target.empty() && target[0] == '/') done.clear();
    PushParts(target, &parts);
  }
  *resolved = done.empty() ? "/" : done;
  return LinkResolution::kResolved;
}

}  // namespace zentavo
