#pragma once

#include <string>
#include <vector>

// A text as the accessibility bus reads it: offsets count characters, not
// bytes, and a reader walks it by characters, words or lines.
namespace zentavo {

enum class TextUnit { kCharacter, kWord, kLine };

struct TextRange {
  int start = 0;
  int end = 0;  // one past the last character
};

class AccessibleText {
 public:
  explicit AccessibleText(const std::string& utf8);

  int CharacterCount() const { return static_cast<int>(starts_.size()) - 1; }
  // end -1 (or past the end) means to the end; offsets out of range are
  // brought into it.
  std::string Between(int start, int end) const;
  // The unicode character at offset; 0 past the end.
  char32_t CharacterAt(int offset) const;
  // The unit that holds offset (a word with the spaces after it, a line
  // with its newline); empty past the end.
  TextRange UnitAt(int offset, TextUnit unit) const;

 private:
  bool IsSpace(int offset) const;

  const std::string& text_;
  std::vector<size_t> starts_;  // byte offset of each character, then the size
};

// The protocol's boundary types (0 character, 1-2 word, 3-4 sentence, 5-6
// line) and granularities (0 character, 1 word, 2 sentence, 3 line, 4
// paragraph); a sentence and a paragraph are read as lines here.
TextUnit UnitOfBoundary(unsigned boundary);
TextUnit UnitOfGranularity(unsigned granularity);

}  // namespace zentavo
