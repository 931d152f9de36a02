// A text read the accessibility bus's way: offsets in characters, units of
// characters, words and lines.
#include "platform/atspi/accessible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zentavo {
namespace {

TEST(AccessibleTextTest, OffsetsCountCharactersNotBytes) {
  // 1 + 2 + 3 + 1 = 7 bytes for four characters, so a byte offset taken for a character offset
  // shows at once.
  const std::string utf8 = "a\xC3\xA9\xE2\x82\xACz";  // a, e acute, euro sign, z
  const AccessibleText text(utf8);
  EXPECT_EQ(text.CharacterCount(), 4);
  EXPECT_EQ(text.CharacterAt(1), U'\u00E9');
  EXPECT_EQ(text.CharacterAt(2), U'\u20AC');
  // One past the last character gives 0, not an error.
  EXPECT_EQ(text.CharacterAt(4), 0u);
  EXPECT_EQ(text.Between(1, 3), "\xC3\xA9\xE2\x82\xAC");
  // An end of -1 means the end of the text. Below, offsets outside the text are clamped to it, and
  // a start after the end gives an empty string.
  EXPECT_EQ(text.Between(2, -1), "\xE2\x82\xACz");
  EXPECT_EQ(text.Between(-5, 99), utf8);
  EXPECT_EQ(text.Between(3, 1), "");
}

TEST(AccessibleTextTest, UnitsHoldTheOffset) {
  // The first line fills offsets 0 to 13 with its newline, the second 14 to 27, and "last" 28 to
  // 31.
  const std::string s = "Number  Drawn\n     1     31\nlast";
  const AccessibleText text(s);
  struct Case {
    int offset;
    TextUnit unit;
    const char* expected;
  };
  // A word takes the white space after it, even across a newline: the one at 8 runs up to the 1 at
  // offset 19. A newline belongs to the line it ends, and an offset outside the text gives an
  // empty range.
  const Case cases[] = {
      {0, TextUnit::kCharacter, "N"},
      {3, TextUnit::kWord, "Number  "},
      {6, TextUnit::kWord, "Number  "},
      {8, TextUnit::kWord, "Drawn\n     "},
      {0, TextUnit::kLine, "Number  Drawn\n"},
      {13, TextUnit::kLine, "Number  Drawn\n"},
      {14, TextUnit::kLine, "     1     31\n"},
      {30, TextUnit::kLine, "last"},
      {99, TextUnit::kLine, ""},
      {-1, TextUnit::kWord, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const TextRange r = text.UnitAt(c.offset, c.unit);
    EXPECT_EQ(text.Between(r.start, r.end), c.expected);
  }
}

TEST(AccessibleTextTest, LinesCoverTheTextOnceInOrder) {
  const std::string s = "one\n\ntwo words\nthree";
  const AccessibleText text(s);
  std::string joined;
  for (int offset = 0; offset < text.CharacterCount();) {
    const TextRange r = text.UnitAt(offset, TextUnit::kLine);
    ASSERT_EQ(r.start, offset);
    // An empty range would leave offset where it is and the loop would not end. The empty second
    // line still passes, as its newline makes it one character long: 4 to 5.
    ASSERT_GT(r.end, r.start);
    joined += text.Between(r.start, r.end);
    offset = r.end;
  }
  EXPECT_EQ(joined, s);
}

// Both word boundaries, 1 and 2, give the whole word, and 5 and 6 the whole line. The two
// numberings differ, line being 3 among the granularities, so they must not share one mapping.
TEST(AccessibleTextTest, TheProtocolsBoundariesAndGranularities) {
  EXPECT_EQ(UnitOfBoundary(0), TextUnit::kCharacter);
  EXPECT_EQ(UnitOfBoundary(1), TextUnit::kWord);
  EXPECT_EQ(UnitOfBoundary(2), TextUnit::kWord);
  EXPECT_EQ(UnitOfBoundary(5), TextUnit::kLine);
  EXPECT_EQ(UnitOfBoundary(6), TextUnit::kLine);
  EXPECT_EQ(UnitOfGranularity(0), TextUnit::kCharacter);
  EXPECT_EQ(UnitOfGranularity(1), TextUnit::kWord);
  EXPECT_EQ(UnitOfGranularity(3), TextUnit::kLine);
}

}  // namespace
}  // namespace zentavo
