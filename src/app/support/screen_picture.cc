#include "app/support/screen_picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/support/data_paths.h"
#include "platform/png/png_writer.h"

namespace zentavo {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The first line that command prints, without its newline; empty when it
// cannot be run.
std::string FirstLineOf(const char* command) {
  FILE* pipe = popen(command, "r");
  if (!pipe) return "";
  char line[4096];
  std::string text = std::fgets(line, sizeof line, pipe) ? line : "";
  pclose(pipe);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string PicturesDirectory() {
  const std::string answer = FirstLineOf("command -v xdg-user-dir >/dev/null 2>&1 && xdg-user-dir PICTURES 2>/dev/null");
  if (IsDirectory(answer)) return answer;
  const char* home = std::getenv("HOME");
  return home && *home ? home : ".";
}

bool SaveScreenPicture(const std::string& path, const Surface& screen, std::string* error) {
  const std::vector<uint8_t> bytes = EncodePng(screen);
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  // A picture is the user's to share: the usual mode, not mkstemp's 0600.
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  const int saved_errno = errno;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temporary.c_str(), path.c_str()) == 0) {
    const int dir = open(ParentDirectory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      fsync(dir);
      close(dir);
    }
    return true;
  }
  *error = std::strerror(ok ? errno : saved_errno);
  unlink(temporary.c_str());
  return false;
}

}  // namespace zentavo
