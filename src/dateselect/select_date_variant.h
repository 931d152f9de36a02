#pragma once

#include <vector>

// The three variants of the select-date window, told apart by the
// WindowState code they open with (5, 7, 8).
namespace zentavo {

struct SelectDateVariant {
  int code = 0;            // WindowState while selecting
  int following_code = 0;  // WindowState of the window that button kOpenFollowing opens
  const char* prompt = "";
  int prompt_x = 0;
  // Items of the variant's own menu that are gray while the following
  // window is open.
  std::vector<int> items_gray_while_following;
};

// code 5, 7 or 8, or the code of one of their following windows (11, 13,
// 12); nullptr for any other code.
const SelectDateVariant* SelectDateVariantFor(int code);

}  // namespace zentavo
