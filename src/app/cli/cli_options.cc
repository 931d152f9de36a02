#include "app/cli/cli_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace zentavo::cli {

bool Options::Has(const std::string& flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> Options::Value(const std::string& name) const {
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& value_options,
                  const std::vector<std::string>& flag_options, Options* out, std::string* error) {
  auto contains = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      out->positional.push_back(a);
    } else if (contains(value_options, a)) {
      if (i + 1 >= args.size()) {
        *error = "option " + a + " needs a value";
        return false;
      }
      out->values[a] = args[++i];
    } else if (contains(flag_options, a)) {
      out->flags.push_back(a);
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

bool ParseNumber(const std::string& text, long low, long high, int* out) {
  if (text.empty() || text.size() > 9) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || v < low || v > high) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace zentavo::cli
