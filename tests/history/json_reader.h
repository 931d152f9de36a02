#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// A small strict JSON reader for checking what the reports write: it rejects
// anything that a standard parser would reject (trailing commas, bare words,
// unescaped control characters, trailing text).
namespace zentavo::testing {

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string number_text;  // the number as written
  std::string string;
  std::vector<JsonValue> array;
  std::map<std::string, JsonValue> object;
  std::vector<std::string> key_order;  // object keys as written

  // Throws when the key is missing or this is no object.
  const JsonValue& operator[](const std::string& key) const;
  const JsonValue& operator[](size_t i) const;
  size_t size() const { return kind == Kind::kArray ? array.size() : object.size(); }
};

// Throws std::runtime_error naming the offset of the first fault.
JsonValue ParseJson(const std::string& text);

}  // namespace zentavo::testing
