/*
 * Forwards saves to a journal if there is one and keeps a tally of attempts and failures.
 */
#include "app/cli/watched_store.h"

namespace zentavo::cli {

// Without a journal the save counts as done and error is left untouched. Watch takes the error by
// reference, so it sees the text the journal wrote.
bool WatchedStore::RecordAppend(int index, const DrawRecord& record, std::string* error) {
  return Watch(!journal_ || journal_->RecordAppend(index, record, error), index, *error);
}

bool WatchedStore::RecordCorrection(int index, const DrawRecord& record, std::string* error) {
  return Watch(!journal_ || journal_->RecordCorrection(index, record, error), index, *error);
}

bool WatchedStore::RecordRemoval(int index, const DrawRecord& record, std::string* error) {
  return Watch(!journal_ || journal_->RecordRemoval(index, record, error), index, *error);
}

std::string WatchedStore::Name() const { return journal_ ? journal_->Name() : "memory"; }

// Failed saves count in saves_ too.
bool WatchedStore::Watch(bool saved, int index, const std::string& error) {
  ++saves_;
  if (!saved) {
    failures_.push_back("draw " + std::to_string(index) + " could not be saved in " + Name() +
                        ": " + error);
  }
  return saved;
}

}  // namespace zentavo::cli
