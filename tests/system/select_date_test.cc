#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dateselect/select_date_navigation.h"
#include "dateselect/select_date_variant.h"
#include "shell/command_ids.h"

namespace zentavo {
namespace {

constexpr int kBuiltInCount = 1380;

struct SelectionCase {
  int command;
  int from;
  int to;
};

// Every command at and next to both ends of the 0..1379 range, and inside.
const SelectionCase kSelectionCases[] = {
    {cmd::kOneDrawBack, 0, 0},          {cmd::kOneDrawBack, 1, 0},
    {cmd::kOneDrawBack, 1379, 1378},    {cmd::kOneDrawAhead, 1379, 1379},
    {cmd::kOneDrawAhead, 1378, 1379},   {cmd::kOneDrawAhead, 0, 1},
    {cmd::kEightDrawsBack, 5, 0},       {cmd::kEightDrawsBack, 7, 0},
    {cmd::kEightDrawsBack, 8, 0},       {cmd::kEightDrawsBack, 9, 1},
    {cmd::kEightDrawsBack, 0, 0},       {cmd::kEightDrawsBack, 1379, 1371},
    {cmd::kEightDrawsAhead, 1375, 1379}, {cmd::kEightDrawsAhead, 1371, 1379},
    {cmd::kEightDrawsAhead, 1372, 1379}, {cmd::kEightDrawsAhead, 1370, 1378},
    {cmd::kEightDrawsAhead, 1379, 1379}, {cmd::kEightDrawsAhead, 0, 8},
    {cmd::kFirstEnteredDraw, 1379, 0},  {cmd::kFirstEnteredDraw, 0, 0},
    {cmd::kLastEnteredDraw, 0, 1379},   {cmd::kLastEnteredDraw, 1379, 1379},
    {301, 99, 0},                       {301, 100, 0},
    {301, 101, 1},                      {302, 200, 0},
    {302, 1379, 1179},                  {303, 499, 0},
    {303, 500, 0},                      {303, 501, 1},
    {304, 999, 0},                      {304, 1000, 0},
    {304, 1379, 379},                   {401, 1279, 1379},
    {401, 1280, 1379},                  {401, 1278, 1378},
    {402, 1179, 1379},                  {402, 0, 200},
    {403, 879, 1379},                   {403, 878, 1378},
    {404, 380, 1379},                   {404, 379, 1379},
    {404, 378, 1378},                   {404, 0, 1000},
    {404, 1379, 1379},
};

TEST(SelectDateNavigation, ChartAndTrendVariantsClampToTheHistory) {
  for (const SelectionCase& c : kSelectionCases) {
    EXPECT_EQ(NavigateSelection(c.command, c.from, kBuiltInCount), c.to)
        << "command " << c.command << " from " << c.from;
  }
}

TEST(SelectDateNavigation, ChartAndTrendVariantsFollowAGrownHistory) {
  // After an append the newest draw is 1380 and every end moves with it.
  EXPECT_EQ(NavigateSelection(cmd::kOneDrawAhead, 1379, 1381), 1380);
  EXPECT_EQ(NavigateSelection(cmd::kLastEnteredDraw, 0, 1381), 1380);
  EXPECT_EQ(NavigateSelection(cmd::kEightDrawsAhead, 1376, 1381), 1380);
  EXPECT_EQ(NavigateSelection(404, 380, 1381), 1380);
  EXPECT_EQ(NavigateSelection(404, 379, 1381), 1379);
}

TEST(SelectDateNavigation, EveryCommandStaysInRangeFromEveryDraw) {
  const std::vector<int> commands{1021, 1022, 1023, 1024, 1025, 1026, 301, 302,
                                  303,  304,  401,  402,  403,  404};
  for (int command : commands) {
    for (int s = 0; s < kBuiltInCount; ++s) {
      const int to = NavigateSelection(command, s, kBuiltInCount);
      ASSERT_GE(to, 0) << command << " from " << s;
      ASSERT_LE(to, kBuiltInCount - 1) << command << " from " << s;
    }
  }
}

const SelectionCase kWorkingRowCases[] = {
    {cmd::kOneDrawBack, 1, 1},         {cmd::kOneDrawBack, 2, 1},
    {cmd::kOneDrawBack, 209, 208},     {cmd::kOneDrawAhead, 208, 209},
    {cmd::kOneDrawAhead, 209, 209},    {cmd::kOneDrawAhead, 1, 2},
    {cmd::kEightDrawsBack, 8, 1},      {cmd::kEightDrawsBack, 9, 1},
    {cmd::kEightDrawsBack, 10, 2},     {cmd::kEightDrawsBack, 1, 1},
    {cmd::kEightDrawsBack, 209, 201},  {cmd::kEightDrawsAhead, 201, 209},
    {cmd::kEightDrawsAhead, 202, 209}, {cmd::kEightDrawsAhead, 200, 208},
    {cmd::kEightDrawsAhead, 209, 209}, {cmd::kEightDrawsAhead, 1, 9},
    {cmd::kLastEnteredDraw, 209, 208}, {cmd::kLastEnteredDraw, 1, 208},
    // The data entry variant has neither a first-draw button nor jump items.
    {cmd::kFirstEnteredDraw, 100, 100}, {301, 150, 150},
    {404, 150, 150},
};

TEST(SelectDateNavigation, DataEntryVariantClampsToTheWorkingRows) {
  for (const SelectionCase& c : kWorkingRowCases) {
    EXPECT_EQ(NavigateWorkingRow(c.command, c.from), c.to)
        << "command " << c.command << " from row " << c.from;
  }
}

TEST(SelectDateNavigation, WorkingRowsMapToTheNewestDraws) {
  EXPECT_EQ(DrawOfWorkingRow(1, 1380), 1172);
  EXPECT_EQ(DrawOfWorkingRow(208, 1380), 1379);
  EXPECT_EQ(DrawOfWorkingRow(209, 1380), 1380);
  EXPECT_EQ(DrawOfWorkingRow(208, 1381), 1380);
}

TEST(SelectDateVariant, EachVariantAndItsFollowingWindowShareOneEntry) {
  struct Row {
    int code, following;
    const char* prompt;
    int prompt_x;
    int help;
    bool jump_items;
  };
  const Row rows[] = {
      {5, 11, "Select End-Date for the Chart using Calendar", 330, 1131, true},
      {7, 13, "Please use Calendar to Select the Date", 350, 1151, false},
      {8, 12, "Select Start-Date for the Graph using Calendar", 324, 1161, true},
  };
  for (const Row& row : rows) {
    for (int code : {row.code, row.following}) {
      const SelectDateVariant* v = SelectDateVariantFor(code);
      ASSERT_NE(v, nullptr) << code;
      EXPECT_EQ(v->code, row.code);
      EXPECT_EQ(v->following_code, row.following);
      EXPECT_STREQ(v->prompt, row.prompt);
      EXPECT_EQ(v->prompt_x, row.prompt_x);
      std::vector<int> expected{row.help};
      if (row.jump_items) expected.insert(expected.end(), {301, 302, 303, 304, 401, 402, 403, 404});
      std::vector<int> items = v->items_gray_while_following;
      std::sort(items.begin(), items.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(items, expected) << code;
    }
  }
  for (int code : {0, 1, 4, 6, 9, 10, 14}) EXPECT_EQ(SelectDateVariantFor(code), nullptr) << code;
}

}  // namespace
}  // namespace zentavo
