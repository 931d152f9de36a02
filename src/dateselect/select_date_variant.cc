/*
 * Holds the table of select-date variants and finds an entry by either of its two codes, the one
 * for selecting or the one for the window opened from it.
 */
#include "dateselect/select_date_variant.h"

#include <array>

#include "shell/command_ids.h"
#include "shell/window_states.h"

namespace zentavo {

namespace {

// Gives nine items: the help item, then four jumps back and four ahead.
std::vector<int> WithJumpItems(int help_item) {
  std::vector<int> items{help_item};
  for (int i = 1; i <= 4; ++i) items.push_back(cmd::kGoBackBase + i);
  for (int i = 1; i <= 4; ++i) items.push_back(cmd::kGoForwardBase + i);
  return items;
}

// Built on the first call and kept until the program ends, so pointers from SelectDateVariantFor
// stay valid.
const std::array<SelectDateVariant, 3>& Variants() {
  using namespace window_state;
  static const std::array<SelectDateVariant, 3> variants{{
      {kSelectDateForChart, kFrequencyChart, "Select End-Date for the Chart using Calendar", 330,
       WithJumpItems(cmd::kHelpSelectDateChart)},
      {kSelectDateForEntry,
       kDataEntry,
       "Please use Calendar to Select the Date",
       350,
       {cmd::kHelpSelectDateEntry}},
      {kSelectDateForTrend, kTrendGraph, "Select Start-Date for the Graph using Calendar", 324,
       WithJumpItems(cmd::kHelpSelectDateTrend)},
  }};
  return variants;
}

}  // namespace

const SelectDateVariant* SelectDateVariantFor(int code) {
  for (const SelectDateVariant& v : Variants()) {
    if (v.code == code || v.following_code == code) return &v;
  }
  return nullptr;
}

}  // namespace zentavo
