#pragma once

#include <string>
#include <vector>

#include "history/draw_store.h"

namespace zentavo::cli {

// The store of a render: passes every save on to the journal, or in a trial
// run (no journal) lets it succeed in memory alone, and remembers what was
// saved and what failed, so the command can end with the right exit code.
class WatchedStore : public DrawStore {
 public:
  explicit WatchedStore(DrawStore* journal) : journal_(journal) {}

  bool RecordAppend(int index, const DrawRecord& record, std::string* error) override;
  bool RecordCorrection(int index, const DrawRecord& record, std::string* error) override;
  bool RecordRemoval(int index, const DrawRecord& record, std::string* error) override;
  std::string Name() const override;

  int saves() const { return saves_; }
  // One text per failed save, naming the draw, the journal and the reason.
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  bool Watch(bool saved, int index, const std::string& error);

  DrawStore* journal_;
  int saves_ = 0;
  std::vector<std::string> failures_;
};

}  // namespace zentavo::cli
