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

// True when the directory that would hold path exists.
bool ParentIsADirectory(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string parent =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat st;
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool NamesSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  const int a_error = stat(a.c_str(), &sa) == 0 ? 0 : errno;
  const int b_error = stat(b.c_str(), &sb) == 0 ? 0 : errno;
  if (a_error == 0 && b_error == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  // A name missing from a directory that exists is no other name's file;
  // this spares the walk through every directory of both paths.
  if (a_error == 0 && b_error == ENOENT && ParentIsADirectory(b)) return false;
  if (b_error == 0 && a_error == ENOENT && ParentIsADirectory(a)) return false;
  return ResolvedPath(a) == ResolvedPath(b);
}

}  // namespace zentavo
