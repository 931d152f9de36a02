#include "app/support/data_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zentavo {

namespace {

constexpr mode_t kPrivateDirectory = 0700;

// The value of an XDG variable, empty when it is unset or not absolute.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

// Never relative: a journal found from the working directory would be
// another journal whenever the program starts somewhere else.
std::string HomeDirectory() {
  const std::string home = AbsoluteVariable("HOME");
  if (!home.empty()) return home;
  // No usable HOME (a service, or a stripped environment): the password
  // database.
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir
                                                                                 : "";
}

}  // namespace

std::string DataDirectory() {
  const std::string data_home = AbsoluteVariable("XDG_DATA_HOME");
  if (!data_home.empty()) return data_home + "/zentavo";
  return HomeDirectory() + "/.local/share/zentavo";
}

std::string JournalPath() { return DataDirectory() + "/draws.journal"; }

// Beside the journal, so that every copy of the program that writes one
// journal finds one lock, whatever else differs in its environment.
std::string LockPath() { return DataDirectory() + "/zentavo.lock"; }

std::string ConfigDirectory() {
  const std::string config_home = AbsoluteVariable("XDG_CONFIG_HOME");
  if (!config_home.empty()) return config_home + "/zentavo";
  return HomeDirectory() + "/.config/zentavo";
}

std::string ParentDirectory(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool MakeDirectories(const std::string& directory, std::string* error) {
  size_t end = 0;
  while (end != std::string::npos) {
    end = directory.find('/', end + 1);
    const std::string prefix = directory.substr(0, end);
    if (prefix.empty() || prefix == "/") continue;
    // chmod: a umask that takes the owner's bits would leave a directory
    // that this user can no longer enter.
    if (mkdir(prefix.c_str(), kPrivateDirectory) == 0) {
      chmod(prefix.c_str(), kPrivateDirectory);
      continue;
    }
    const int mkdir_errno = errno;
    struct stat st;
    if (mkdir_errno == EEXIST && stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    *error = "cannot create the directory " + prefix + ": " +
             std::strerror(mkdir_errno == EEXIST ? ENOTDIR : mkdir_errno);
    return false;
  }
  return true;
}

}  // namespace zentavo
