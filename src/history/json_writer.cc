/*
 * Appends JSON to one string, guided by a stack with one flag per open container that tells
 * whether it has an item yet. Keys and values alike go through BeforeValue, which places the
 * comma. The caller pairs each Begin with its End.
 */
#include "history/json_writer.h"

#include <cmath>
#include <cstdio>

namespace zentavo {

JsonWriter& JsonWriter::BeginObject() {
  Open('{');
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Open('[');
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']');
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendQuoted(key);
  text_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendQuoted(value);
  return *this;
}

JsonWriter& JsonWriter::Int(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Real(double value) {
  // Leaves before BeforeValue runs, since Null calls it itself.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  // The longest result of %.17g is 24 characters, as in -1.7976931348623157e+308.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  text_ += buffer;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

void JsonWriter::BeforeValue() {
  // In {"a": 1, "b": 2} the comma comes from Key("b"); the 2 only clears the flag.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (container_has_items_.empty()) return;
  if (container_has_items_.back()) text_ += ", ";
  container_has_items_.back() = true;
}

void JsonWriter::Open(char bracket) {
  // Must precede the push, so that the comma in [[1], [2]] is judged by the outer array's flag.
  BeforeValue();
  text_ += bracket;
  container_has_items_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  if (!container_has_items_.empty()) container_has_items_.pop_back();
  text_ += bracket;
}

void JsonWriter::AppendQuoted(std::string_view value) {
  text_ += '"';
  for (char c : value) {
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\b': text_ += "\\b"; break;
      case '\f': text_ += "\\f"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        // The cast keeps bytes from 0x80 up, negative where char is signed, out of this branch, so
        // UTF-8 text passes unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          text_ += escape;
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
}

}  // namespace zentavo
