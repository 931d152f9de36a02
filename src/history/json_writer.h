#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// Builds one JSON text value by value, placing the commas and escaping the
// strings, so that reports never assemble JSON by hand.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // Inside an object: the key of the value that follows.
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view value);
  JsonWriter& Int(long long value);
  // Full precision ("%.17g"); a value that is not finite is written as null.
  JsonWriter& Real(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& Text() const { return text_; }

 private:
  // Puts the separator that the next value needs in the current container.
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void AppendQuoted(std::string_view value);

  std::string text_;
  std::vector<bool> container_has_items_;  // one entry per open container
  bool after_key_ = false;
};

}  // namespace zentavo
