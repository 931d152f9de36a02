#pragma once

#include <optional>
#include <utility>

namespace zentavo {

// The figures a window paints, computed again only when what they are
// computed from changes: a paint then costs the same however long the
// history is. Key compares equal for the same inputs (tested number,
// period, history revision...).
template <typename Key, typename Figures>
class CachedFigures {
 public:
  template <typename Compute>
  const Figures& Get(const Key& key, Compute&& compute) {
    if (!figures_ || key_ != key) {
      figures_.emplace(std::forward<Compute>(compute)());
      key_ = key;
    }
    return *figures_;
  }

 private:
  Key key_{};
  std::optional<Figures> figures_;
};

}  // namespace zentavo
