#pragma once

#include <string>

namespace zentavo::cli {

// The form of --format: JSON, or a short readable text.
enum class StatsFormat { kJson, kText };

// "json" or "text"; false for anything else.
inline bool ParseStatsFormat(const std::string& text, StatsFormat* format) {
  if (text != "json" && text != "text") return false;
  *format = text == "json" ? StatsFormat::kJson : StatsFormat::kText;
  return true;
}

}  // namespace zentavo::cli
