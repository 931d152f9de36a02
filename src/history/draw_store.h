#pragma once

#include <string>

#include "history/draw_record.h"

namespace zentavo {

// Where saved draws are made to last. A record call returns only once the
// record is durable; on failure it returns false with the reason in error,
// and the caller must change nothing.
class DrawStore {
 public:
  virtual ~DrawStore() = default;
  virtual bool RecordAppend(int index, const DrawRecord& record, std::string* error) = 0;
  virtual bool RecordCorrection(int index, const DrawRecord& record, std::string* error) = 0;
  // The removal of the newest draw, index, which holds record.
  virtual bool RecordRemoval(int index, const DrawRecord& record, std::string* error) = 0;
  // True when the last record call failed and could not take back what it had
  // written: that record may come back at the next start, so the failure
  // must not be reported as one that changed nothing.
  virtual bool FateUnknown() const { return false; }
  // The name shown in a failure message (the journal's path).
  virtual std::string Name() const = 0;
};

}  // namespace zentavo
