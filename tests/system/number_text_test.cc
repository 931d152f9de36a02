/*
 * Checks that RightAligned pads with blanks up to the width and returns longer text whole, as with
 * 1234 in a width of 3.
 */
#include "shell/number_text.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

TEST(RightAlignedTest, PadsOnTheLeftAndNeverCuts) {
  struct Case {
    int value, width;
    const char* text;
  };
  const Case cases[] = {{7, 2, " 7"},    {42, 2, "42"},     {0, 3, "  0"},
                        {208, 3, "208"}, {1234, 3, "1234"}, {-5, 3, " -5"}};
  for (const Case& c : cases) EXPECT_EQ(RightAligned(c.value, c.width), c.text) << c.value;
}

}  // namespace
}  // namespace zentavo
