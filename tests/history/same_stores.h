#pragma once

#include <gtest/gtest.h>

#include "history/draw_history.h"

namespace zentavo::testing {

// Every store of two histories, row by row: archive, ring and working copy.
inline void ExpectSameStores(const DrawHistory& a, const DrawHistory& b) {
  ASSERT_EQ(a.DrawCount(), b.DrawCount());
  EXPECT_EQ(a.RingNewest(), b.RingNewest());
  EXPECT_EQ(a.RingWraps(), b.RingWraps());
  for (int i = 0; i < a.DrawCount(); ++i) ASSERT_EQ(a.Archive(i), b.Archive(i)) << "draw " << i;
  for (int p = 1; p <= kRingSize; ++p) ASSERT_EQ(a.RingPosition(p), b.RingPosition(p)) << p;
  for (int row = 1; row <= 209; ++row) ASSERT_EQ(a.WorkingCopy(row), b.WorkingCopy(row)) << row;
}

}  // namespace zentavo::testing
