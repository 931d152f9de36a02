#include "history/stored_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zentavo {
namespace {

TEST(UnreadableTextReason, NulAndMalformedUtf8AreFoundWhereTheyAre) {
  struct Case {
    std::string text;
    const char* reason;  // the start of the reason; null for sound text
  };
  const Case cases[] = {
      {"", nullptr},
      {"zentavo-journal 1\nappend 1380 3 9 17 22 30 41 9a7eed94\n", nullptr},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", nullptr},  // 2-, 3- and 4-byte sequences
      {"\xef\xbf\xbd", nullptr},                               // U+FFFD is a character too
      {std::string("ab\0cd", 5), "it holds a NUL character at byte 2"},
      {std::string("\0", 1), "it holds a NUL character at byte 0"},
      {"a\xff", "it holds bytes that are not UTF-8 text at byte 1"},
      {"a\x80", "it holds bytes that are not UTF-8 text at byte 1"},            // lone continuation
      {"ab\xc3", "it holds bytes that are not UTF-8 text at byte 2"},           // cut short
      {"\xc3(", "it holds bytes that are not UTF-8 text at byte 0"},            // bad continuation
      {"\xc0\xaf", "it holds bytes that are not UTF-8 text at byte 0"},         // overlong '/'
      {"\xe0\x80\xaf", "it holds bytes that are not UTF-8 text at byte 0"},     // overlong
      {"x\xed\xa0\x80\n", "it holds bytes that are not UTF-8 text at byte 1"},  // a surrogate
      {"\xf4\x90\x80\x80", "it holds bytes that are not UTF-8 text at byte 0"},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UnreadableTextReason(c.text), c.reason ? c.reason : "");
  }
}

}  // namespace
}  // namespace zentavo
