#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/whole_number.h"

namespace zentavo::cli {

// Exit codes other tools rely on.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file could not be written
inline constexpr int kExitUsage = 2;    // a bad subcommand, option or value
inline constexpr int kExitLocked = 3;   // another copy holds the lock

// "--name value" (or "--name=value") pairs, "--flag" switches and the
// remaining positional words.
struct Options {
  std::map<std::string, std::string> values;
  std::vector<std::string> flags;
  std::vector<std::string> positional;

  bool Has(const std::string& flag) const;
  std::optional<std::string> Value(const std::string& name) const;
};

// Parses args; value_options take a value, flag_options none; each is given
// at most once. False with a message on an unknown, incomplete or repeated
// option.
bool ParseOptions(const std::vector<std::string>& args,
                  const std::vector<std::string>& value_options,
                  const std::vector<std::string>& flag_options, Options* out, std::string* error);

using zentavo::ParseNumber;

}  // namespace zentavo::cli
