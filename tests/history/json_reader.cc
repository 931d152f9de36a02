/*
 * Parses a JSON text by recursive descent into a tree of JsonValue, whose lookups throw when the
 * element is absent. Value picks a routine by the next character, and Object and Array call it
 * again for their members. The routines share one position that only moves forward, and the first
 * fault ends the parse with an exception that gives it.
 */
#include "history/json_reader.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace zentavo::testing {

const JsonValue& JsonValue::operator[](const std::string& key) const {
  if (kind != Kind::kObject) throw std::runtime_error("not an object, looking for " + key);
  // Uses find because the map's own operator[] would insert a missing key and cannot be called on
  // a const map.
  auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error("missing key " + key);
  return it->second;
}

const JsonValue& JsonValue::operator[](size_t i) const {
  if (kind != Kind::kArray || i >= array.size()) throw std::runtime_error("no array element");
  return array[i];
}

namespace {

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  JsonValue Document() {
    JsonValue value = Value();
    SkipSpace();
    // Only white space may follow the one value, so "1 2" fails at the 2.
    if (pos_ != text_.size()) Fail("trailing text");
    return value;
  }

 private:
  // Never returns, so callers need no return after it. The offset is the current position, which
  // in String is already one past the character refused.
  [[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
  }
  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  // Skips white space but leaves the character itself unread.
  char Peek() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("unexpected end");
    return text_[pos_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected ") + c);
    ++pos_;
  }
  // Moves on only when the word matches. What follows it is not looked at: in "nullx" the x is
  // left for the next check to refuse.
  bool Word(const char* word) {
    const std::string w(word);
    if (text_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }

  JsonValue Value() {
    JsonValue v;
    const char c = Peek();
    if (c == '{') return Object();
    if (c == '[') return Array();
    if (c == '"') {
      v.kind = JsonValue::Kind::kString;
      v.string = String();
    } else if (Word("null")) {
      v.kind = JsonValue::Kind::kNull;
    } else if (Word("true")) {
      v.kind = JsonValue::Kind::kBool;
      v.boolean = true;
    } else if (Word("false")) {
      v.kind = JsonValue::Kind::kBool;
    } else {
      // Anything else must be a number, so a stray word or bracket fails there for want of a
      // digit.
      Number(v);
    }
    return v;
  }

  JsonValue Object() {
    JsonValue v;
    v.kind = JsonValue::Kind::kObject;
    Expect('{');
    if (Peek() == '}') {
      ++pos_;
      return v;
    }
    while (true) {
      // Also refuses a trailing comma, since a new key must follow each comma.
      if (Peek() != '"') Fail("expected a key");
      std::string key = String();
      Expect(':');
      if (v.object.count(key)) Fail("duplicate key " + key);
      // The map sorts its keys, so the written order is kept apart.
      v.key_order.push_back(key);
      v.object[key] = Value();
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      Expect('}');
      return v;
    }
  }

  JsonValue Array() {
    JsonValue v;
    v.kind = JsonValue::Kind::kArray;
    Expect('[');
    if (Peek() == ']') {
      ++pos_;
      return v;
    }
    while (true) {
      // After a trailing comma the closing bracket is read as a value and fails.
      v.array.push_back(Value());
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      Expect(']');
      return v;
    }
  }

  std::string String() {
    Expect('"');
    std::string s;
    while (true) {
      if (pos_ >= text_.size()) Fail("unterminated string");
      // Reads directly, not through Peek, which would drop spaces inside the string.
      const char c = text_[pos_++];
      if (c == '"') return s;
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
      // refused.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        s += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated escape");
      const char e = text_[pos_++];
      switch (e) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
          if (pos_ + 4 > text_.size()) Fail("short \\u escape");
          const long code = std::strtol(text_.substr(pos_, 4).c_str(), nullptr, 16);
          pos_ += 4;
          if (code >= 0x80) Fail("only ASCII \\u escapes are read");
          s += static_cast<char>(code);
          break;
        }
        default: Fail("bad escape");
      }
    }
  }

  void Number(JsonValue& v) {
    const size_t start = pos_;
    auto digits = [&] {
      const size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      if (pos_ == from) Fail("expected a digit");
    };
    if (text_[pos_] == '-') ++pos_;
    // A leading zero stands alone: "012" stops after the 0, and the 1 is refused by the next
    // check.
    if (pos_ < text_.size() && text_[pos_] == '0') {
      ++pos_;
    } else {
      digits();
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      digits();
    }
    v.kind = JsonValue::Kind::kNumber;
    v.number_text = text_.substr(start, pos_ - start);
    v.number = std::strtod(v.number_text.c_str(), nullptr);
  }

  // Not a copy, so the text must outlive the Reader, as it does within ParseJson.
  const std::string& text_;
  size_t pos_ = 0;
};

}  // namespace

JsonValue ParseJson(const std::string& text) { return Reader(text).Document(); }

}  // namespace zentavo::testing
