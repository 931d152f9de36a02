/*
 * Gives tests a DrawStore in memory: the three record calls go through one private method, which
 * notes kind, index and record in call order, or refuses with a message the test has set.
 */
#pragma once

#include <string>
#include <vector>

#include "history/draw_store.h"

namespace zentavo::testing {

// A store that keeps what it was asked to record, or fails as told.
class RecordingStore : public DrawStore {
 public:
  struct Entry {
    std::string kind;
    int index;
    DrawRecord record;
  };
  bool RecordAppend(int index, const DrawRecord& record, std::string* error) override {
    return Keep("append", index, record, error);
  }
  bool RecordCorrection(int index, const DrawRecord& record, std::string* error) override {
    return Keep("correct", index, record, error);
  }
  bool RecordRemoval(int index, const DrawRecord& record, std::string* error) override {
    return Keep("remove", index, record, error);
  }
  std::string Name() const override { return "/home/user/.local/share/zentavo/draws.journal"; }

  std::string fail_with;  // empty: records succeed
  std::vector<Entry> entries;
  int calls = 0;

 private:
  bool Keep(const char* kind, int index, const DrawRecord& record, std::string* error) {
    // Counted before the failure check, so calls includes refused records while entries holds only
    // the kept ones. On failure error is written unchecked and must not be null.
    ++calls;
    if (!fail_with.empty()) {
      *error = fail_with;
      return false;
    }
    entries.push_back({kind, index, record});
    return true;
  }
};

}  // namespace zentavo::testing
