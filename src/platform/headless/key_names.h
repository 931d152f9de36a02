#pragma once

#include <string_view>
#include <vector>

#include "platform/input.h"

// The keys an action script presses, by the names `key:NAME` gives them.
// The README and zentavo-cli(1) list the same names in the same order, and
// a test holds them to it.
namespace zentavo {

struct KeyName {
  const char* name;
  Key key;
  KeyMods mods;
};

// Every named key, the digits 0 to 9 last.
const std::vector<KeyName>& ScriptKeyNames();

// The entry of name; null when no key has it.
const KeyName* FindScriptKey(std::string_view name);

}  // namespace zentavo
