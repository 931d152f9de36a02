#include "app/cli/picture_writers.h"

#include <sched.h>

#include <chrono>
#include <mutex>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace zentavo::cli {

namespace {

constexpr mode_t kPictureMode = 0666;  // narrowed by the umask, as any new file

PictureWriters::Failure Write(size_t picture, const std::string& path,
                              const std::vector<uint8_t>& bytes) {
  PictureWriters::Failure result;
  result.picture = picture;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  result.outcome = ReplaceFileAtomically(path, text, kPictureMode, &result.error);
  return result;
}

// Write, on a thread of its own beside others.
PictureWriters::Failure WriteBesideOthers(size_t picture, const std::string& path,
                                          const std::vector<uint8_t>& bytes) {
  // The writer reads the umask by setting it and setting it back; with
  // file-system attributes of its own, one thread's reading never shows
  // another the zero it set in between. The copy holds the process's
  // umask and working directory, which a render never changes. Where the
  // system refuses that, the writes take turns.
  static std::mutex shared_attributes;
  std::unique_lock<std::mutex> turn(shared_attributes, std::defer_lock);
  if (unshare(CLONE_FS) != 0) turn.lock();
  return Write(picture, path, bytes);
}

}  // namespace

void PictureWriters::Start(size_t picture, std::string path, std::vector<uint8_t> bytes) {
  if (at_once_ == 0) {
    Failure result = Write(picture, path, bytes);
    if (result.outcome != ReplaceOutcome::kReplaced) failures_.push_back(std::move(result));
    return;
  }
  while (!pending_.empty() && Collect(pending_.size() >= at_once_)) {
  }
  pending_.push_back(std::async(std::launch::async, [picture, path = std::move(path),
                                                     bytes = std::move(bytes)] {
    return WriteBesideOthers(picture, path, bytes);
  }));
}

void PictureWriters::Finish() {
  while (!pending_.empty()) Collect(true);
}

bool PictureWriters::Collect(bool wait) {
  std::future<Failure>& done = pending_.front();
  if (!wait && done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Failure result = done.get();
  pending_.pop_front();
  if (result.outcome != ReplaceOutcome::kReplaced) failures_.push_back(std::move(result));
  return true;
}

}  // namespace zentavo::cli
