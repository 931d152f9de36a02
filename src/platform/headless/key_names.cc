/*
 * Turns the key words of an action script into a key with its modifiers. One table, built on first
 * use and unchanged after that, serves both the listing and the lookup, so a pointer the lookup
 * returns stays good between calls. Names match exactly, case included.
 */
#include "platform/headless/key_names.h"

namespace zentavo {
namespace {

constexpr KeyMods kAlone{};
// The braces fill KeyMods by position, alt before shift; swapping its fields would swap these two
// without an error.
constexpr KeyMods kAlt{true, false};
constexpr KeyMods kShift{false, true};

std::vector<KeyName> MakeKeyNames() {
  std::vector<KeyName> names = {
      {"Escape", Key::kEscape, kAlone},     {"Return", Key::kReturn, kAlone},
      {"Space", Key::kSpace, kAlone},       {"Tab", Key::kTab, kAlone},
      {"Shift+Tab", Key::kTab, kShift},     {"F10", Key::kF10, kAlone},
      {"Alt", Key::kAlt, kAlone},           {"Alt+F4", Key::kF4, kAlt},
      {"Left", Key::kLeft, kAlone},         {"Right", Key::kRight, kAlone},
      {"Up", Key::kUp, kAlone},             {"Down", Key::kDown, kAlone},
      {"Home", Key::kHome, kAlone},         {"End", Key::kEnd, kAlone},
      {"PageUp", Key::kPageUp, kAlone},     {"PageDown", Key::kPageDown, kAlone},
      {"Plus", Key::kPlus, kAlone},         {"Minus", Key::kMinus, kAlone},
      {"Delete", Key::kDelete, kAlone},
  };
  static const char* const kDigitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // DigitKey counts up from kDigit0, so "7" pairs with kDigit7 as long as the digit enumerators
  // stay consecutive.
  for (int d = 0; d <= 9; ++d) names.push_back({kDigitNames[d], DigitKey(d), kAlone});
  return names;
}

}  // namespace

const std::vector<KeyName>& ScriptKeyNames() {
  static const std::vector<KeyName> names = MakeKeyNames();
  return names;
}

const KeyName* FindScriptKey(std::string_view name) {
  for (const KeyName& k : ScriptKeyNames())
    if (name == k.name) return &k;
  return nullptr;
}

}  // namespace zentavo
