#include "app/support/screen_picture.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/support/atomic_file.h"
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

}  // namespace

std::string PicturesDirectory() {
  const std::string answer =
      FirstLineOf("command -v xdg-user-dir >/dev/null 2>&1 && xdg-user-dir PICTURES 2>/dev/null");
  if (IsDirectory(answer)) return answer;
  const char* home = std::getenv("HOME");
  return home && *home ? home : ".";
}

bool SaveScreenPicture(const std::string& path, const Surface& screen, std::string* error) {
  const std::vector<uint8_t> bytes = EncodePng(screen);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A picture is the user's to share: the usual mode, narrowed by the umask.
  return ReplaceFileAtomically(path, text, 0666, error) != ReplaceOutcome::kLeftAsItWas;
}

}  // namespace zentavo
