/*
 * Indexes a UTF-8 string once, on construction, then answers in character offsets. The constructor
 * fills starts_, and the other methods find their bytes through it. The string is held by
 * reference, not copied, so it must outlive the object and stay unchanged.
 */
#include "platform/atspi/accessible_text.h"

#include <algorithm>

namespace zentavo {

AccessibleText::AccessibleText(const std::string& utf8) : text_(utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Continuation bytes (10xxxxxx) belong to the character before.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts_.push_back(i);
  }
  // The extra entry gives the last character an end too: "aé" yields 0, 1, 3, so the count is 2.
  starts_.push_back(utf8.size());
}

std::string AccessibleText::Between(int start, int end) const {
  const int count = CharacterCount();
  if (end < 0 || end > count) end = count;
  // end is settled first because clamp needs its upper bound to be no less than 0. A start beyond
  // end becomes end, which gives an empty string.
  start = std::clamp(start, 0, end);
  return text_.substr(starts_[start], starts_[end] - starts_[start]);
}

char32_t AccessibleText::CharacterAt(int offset) const {
  if (offset < 0 || offset >= CharacterCount()) return 0;
  const size_t from = starts_[offset];
  const size_t length = starts_[offset + 1] - from;
  const unsigned char lead = static_cast<unsigned char>(text_[from]);
  if (length == 1) return lead;
  // The mask strips the length bits of the lead byte. For C3 A9 it is 0x1F, leaving 3, and (3 <<
  // 6) | 0x29 is 0xE9.
  char32_t c = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(text_[from + i]) & 0x3F);
  return c;
}

bool AccessibleText::IsSpace(int offset) const {
  const char32_t c = CharacterAt(offset);
  return c == ' ' || c == '\t' || c == '\n';
}

TextRange AccessibleText::UnitAt(int offset, TextUnit unit) const {
  const int count = CharacterCount();
  if (offset < 0 || offset >= count) return {count, count};
  int start = offset;
  int end = offset + 1;
  switch (unit) {
    case TextUnit::kCharacter: break;
    // A word starts where a space is followed by a non-space: in "ab  cd" offset 1 gives {0, 4}.
    // Spaces at the very start form a unit of their own.
    case TextUnit::kWord:
      while (start > 0 && !(IsSpace(start - 1) && !IsSpace(start))) --start;
      while (end < count && !(IsSpace(end - 1) && !IsSpace(end))) ++end;
      break;
    case TextUnit::kLine:
      while (start > 0 && CharacterAt(start - 1) != '\n') --start;
      while (end < count && CharacterAt(end - 1) != '\n') ++end;
      break;
  }
  return {start, end};
}

TextUnit UnitOfBoundary(unsigned boundary) {
  if (boundary == 0) return TextUnit::kCharacter;
  if (boundary <= 2) return TextUnit::kWord;
  return TextUnit::kLine;
}

TextUnit UnitOfGranularity(unsigned granularity) {
  if (granularity == 0) return TextUnit::kCharacter;
  if (granularity == 1) return TextUnit::kWord;
  return TextUnit::kLine;
}

}  // namespace zentavo
