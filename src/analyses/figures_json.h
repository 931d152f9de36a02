#pragma once

#include <array>
#include <type_traits>

#include "history/json_writer.h"

namespace zentavo {

// A table by number as a JSON array of 42 entries, the first for number 1.
template <typename T>
void ByNumber(JsonWriter& json, const char* key, const std::array<T, 43>& values) {
  json.Key(key).BeginArray();
  for (int n = 1; n <= 42; ++n) {
    if constexpr (std::is_floating_point_v<T>) {
      json.Real(values[n]);
    } else {
      json.Int(values[n]);
    }
  }
  json.EndArray();
}

}  // namespace zentavo
