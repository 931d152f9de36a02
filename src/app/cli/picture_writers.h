#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <string>
#include <vector>

#include "app/support/atomic_file.h"

namespace zentavo::cli {

// Writes the files of a render, a few at a time, each on a thread of its
// own. Every file is made durable by its own syncs (atomic_file.h); one
// after the other, those syncs took most of the time of a long list, while
// on one disk several overlap one another and the making of the next
// picture.
class PictureWriters {
 public:
  struct Failure {
    size_t picture = 0;  // as given to Start
    ReplaceOutcome outcome = ReplaceOutcome::kLeftAsItWas;
    std::string error;
  };

  // With at_once 0 each write is made at once, on the caller's thread.
  explicit PictureWriters(size_t at_once) : at_once_(at_once) {}
  PictureWriters(const PictureWriters&) = delete;
  PictureWriters& operator=(const PictureWriters&) = delete;
  ~PictureWriters() { Finish(); }

  // Starts putting bytes at path, whole or not at all, after waiting for
  // the oldest write when at_once of them are under way.
  void Start(size_t picture, std::string path, std::vector<uint8_t> bytes);
  // Whether a write that has ended failed.
  bool failed() const { return !failures_.empty(); }
  // Waits for every write under way.
  void Finish();
  // The failed writes that have ended, in the order they were started.
  const std::vector<Failure>& failures() const { return failures_; }

 private:
  // Takes in the oldest write, waiting for it when wait is set; false when
  // it has not ended and wait is not set.
  bool Collect(bool wait);

  size_t at_once_;
  std::deque<std::future<Failure>> pending_;
  std::vector<Failure> failures_;
};

}  // namespace zentavo::cli
