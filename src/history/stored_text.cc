/*
 * Walks the text one UTF-8 sequence at a time and stops at the first fault, whose byte offset goes
 * into the reason; an empty text passes.
 */
#include "history/stored_text.h"

#include <cstdint>

namespace zentavo {

namespace {

// The length of the well-formed UTF-8 sequence at text[at], or 0.
size_t SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t low = 0;  // the smallest code point of that length
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, low = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, low = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, low = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed, and the loop below never reads
  // past it.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The bytes C0 80 decode to 0, below their low of 0x80, so a code written longer than needed is
  // refused.
  return code < low || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string UnreadableTextReason(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\0') return "it holds a NUL character at byte " + std::to_string(at);
    const size_t length = SequenceLength(text, at);
    if (length == 0) return "it holds bytes that are not UTF-8 text at byte " + std::to_string(at);
    at += length;
  }
  return {};
}

}  // namespace zentavo
