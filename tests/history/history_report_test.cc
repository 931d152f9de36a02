/*
 * Writes the draw report and the dates report as JSON, reads the text back with the strict test
 * reader and checks the resulting tree. The report functions add their keys to an object that is
 * already open, so two helpers open and close it around them. A lookup of an absent key throws, so
 * a renamed or dropped key fails the test.
 */
#include "history/history_report.h"

#include <gtest/gtest.h>

#include "history/json_reader.h"

namespace zentavo {
namespace {

using testing::JsonValue;
using testing::ParseJson;

std::string HistoryReportJson(const DrawHistory& history) {
  JsonWriter json;
  json.BeginObject();
  WriteHistoryReport(json, history);
  return json.EndObject().Text();
}

std::string DatesReportJson(int from, int to) {
  JsonWriter json;
  json.BeginObject();
  WriteDatesReport(json, from, to);
  return json.EndObject().Text();
}

std::vector<int> Numbers(const JsonValue& array) {
  std::vector<int> numbers;
  for (const JsonValue& v : array.array) numbers.push_back(static_cast<int>(v.number));
  return numbers;
}

TEST(WriteHistoryReport, ListsEveryHeldDrawWithItsDate) {
  const DrawHistory history = DrawHistory::BuiltIn();
  const JsonValue report = ParseJson(HistoryReportJson(history));
  EXPECT_EQ(report["draw_count"].number, 1380);
  const JsonValue& draws = report["draws"];
  ASSERT_EQ(draws.size(), 1380u);
  EXPECT_EQ(draws[0]["index"].number, 0);
  EXPECT_EQ(draws[0]["date"].string, "Saturday May  7, 1983");
  EXPECT_EQ(Numbers(draws[0]["numbers"]), (std::vector<int>{1, 3, 5, 12, 25, 31}));
  // A draw held as six zeros is still listed, so a draw's position in the array stays equal to its
  // index.
  EXPECT_EQ(Numbers(draws[539]["numbers"]), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Numbers(draws[741]["numbers"]), (std::vector<int>{12, 29, 33, 38, 41, 44}));
  EXPECT_EQ(draws[1379]["index"].number, 1379);
  EXPECT_EQ(draws[1379]["date"].string, "Wednesday February 26, 1997");
  // The stride samples 13 draws, 0 to 1356, and compares them with the store itself instead of
  // literals.
  for (int i = 0; i < 1380; i += 113) {
    std::vector<int> expected(history.Archive(i).numbers.begin(), history.Archive(i).numbers.end());
    EXPECT_EQ(Numbers(draws[i]["numbers"]), expected) << i;
  }
}

TEST(WriteDatesReport, GivesTheDateFieldsAndTexts) {
  // Index 1380 is one past the newest built-in draw, so the last entry checks a date worked out
  // for a draw that the history does not hold.
  const JsonValue report = ParseJson(DatesReportJson(0, 1380));
  const JsonValue& dates = report["dates"];
  ASSERT_EQ(dates.size(), 1381u);
  EXPECT_EQ(dates[0].key_order,
            (std::vector<std::string>{"index", "weekday", "day", "month", "year", "DayText",
                                      "DrawDateText", "DrawDateCountText"}));
  EXPECT_EQ(dates[0]["DrawDateCountText"].string, "Saturday May  7, 1983         (1 Draw)");
  EXPECT_EQ(dates[0]["DayText"].string, " 7");
  const JsonValue& next = dates[1380];
  EXPECT_EQ(next["index"].number, 1380);
  EXPECT_EQ(next["weekday"].string, "Saturday");
  EXPECT_EQ(next["day"].number, 1);
  EXPECT_EQ(next["month"].number, 3);
  EXPECT_EQ(next["year"].number, 1997);
  EXPECT_EQ(next["DrawDateText"].string, "Saturday March  1, 1997");
}

TEST(WriteDatesReport, RangeBoundsAreInclusive) {
  const JsonValue one = ParseJson(DatesReportJson(858, 858));
  ASSERT_EQ(one["dates"].size(), 1u);
  EXPECT_EQ(one["dates"][0]["DrawDateText"].string, "Saturday February 29, 1992");
  // A start above the end gives an empty array, with the key still present.
  EXPECT_EQ(ParseJson(DatesReportJson(5, 4))["dates"].size(), 0u);
}

}  // namespace
}  // namespace zentavo
