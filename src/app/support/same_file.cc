#include "app/support/same_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace zentavo {

namespace {

std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::vector<char> cwd(PATH_MAX);
  if (getcwd(cwd.data(), cwd.size()) == nullptr) return path;
  return std::string(cwd.data()) + "/" + path;
}

// The path with every part that exists resolved by the system; the parts
// that do not exist yet hold no symlinks, so they are joined on as written,
// "." and ".." applied.
std::string ResolvedPath(const std::string& path) {
  std::string head = Absolute(path);
  std::vector<std::string> tail;  // the parts that do not exist, last first
  while (true) {
    if (char* resolved = realpath(head.c_str(), nullptr)) {
      std::string result = resolved;
      std::free(resolved);
      for (auto part = tail.rbegin(); part != tail.rend(); ++part) {
        if (*part == "." || part->empty()) continue;
        if (*part == "..") {
          const size_t slash = result.find_last_of('/');
          result.erase(slash == 0 ? 1 : slash);
        } else {
          result += (result == "/" ? "" : "/") + *part;
        }
      }
      return result;
    }
    const size_t slash = head.find_last_of('/');
    if (slash == std::string::npos || head == "/") return path;
    tail.push_back(head.substr(slash + 1));
    head = slash == 0 ? "/" : head.substr(0, slash);
  }
}

bool IsMissingFromADirectory(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 || errno != ENOENT) return false;
  const size_t slash = path.find_last_of('/');
  const std::string parent =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool NamesSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  const bool has_a = stat(a.c_str(), &sa) == 0;
  const bool has_b = stat(b.c_str(), &sb) == 0;
  if (has_a && has_b) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  // A name missing from a directory that exists is no other name's file;
  // this spares the walk through every directory of both paths.
  if (has_a != has_b && IsMissingFromADirectory(has_a ? b : a)) return false;
  return ResolvedPath(a) == ResolvedPath(b);
}

}  // namespace zentavo
