/*
 * Checks the JSON writer by parsing its output with the test reader and comparing the values, so
 * layout is left free except in one literal comparison. The cases cover separators between nested
 * containers, string escapes, exact doubles and values that JSON cannot express.
 */
#include "history/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "history/json_reader.h"

namespace zentavo {
namespace {

using testing::JsonValue;
using testing::ParseJson;

TEST(JsonWriter, NestedContainersGetTheirCommas) {
  JsonWriter json;
  json.BeginObject()
      .Key("a")
      .Int(1)
      .Key("list")
      .BeginArray()
      .Int(-2)
      .BeginObject()
      .EndObject()
      .BeginArray()
      .EndArray()
      .Null()
      .EndArray()
      .Key("flags")
      .BeginArray()
      .Bool(true)
      .Bool(false)
      .EndArray()
      .Key("inner")
      .BeginObject()
      .Key("x")
      .String("y")
      .EndObject()
      .EndObject();
  const JsonValue v = ParseJson(json.Text());
  EXPECT_EQ(v.key_order, (std::vector<std::string>{"a", "list", "flags", "inner"}));
  EXPECT_EQ(v["a"].number, 1);
  // The elements are -2, an empty object, an empty array and null. An empty container must count
  // as an element, or the comma after it would be missing and the parse would throw.
  ASSERT_EQ(v["list"].size(), 4u);
  EXPECT_EQ(v["list"][0].number, -2);
  EXPECT_EQ(v["list"][1].kind, JsonValue::Kind::kObject);
  EXPECT_EQ(v["list"][1].size(), 0u);
  EXPECT_EQ(v["list"][2].kind, JsonValue::Kind::kArray);
  EXPECT_EQ(v["list"][3].kind, JsonValue::Kind::kNull);
  EXPECT_TRUE(v["flags"][0].boolean);
  EXPECT_FALSE(v["flags"][1].boolean);
  EXPECT_EQ(v["inner"]["x"].string, "y");
}

TEST(JsonWriter, StringsRoundTripThroughEscapes) {
  // The NUL is added as a char, since one inside a literal would end the string early.
  const std::string texts[] = {"plain",
                               "",
                               "quote \" and backslash \\",
                               "tab\tnew\nline\r",
                               std::string("bell\x07 nul") + '\0' + "end",
                               "Saturday May  7, 1983"};
  for (const std::string& text : texts) {
    JsonWriter json;
    json.BeginArray().String(text).EndArray();
    EXPECT_EQ(ParseJson(json.Text())[0].string, text) << json.Text();
  }
}

TEST(JsonWriter, RealsKeepEveryBit) {
  const double values[] = {0.1, 1.0 / 3.0, -2.5e-300, 1e300, 123456789.123456789, 0.0};
  for (double value : values) {
    JsonWriter json;
    json.BeginArray().Real(value).EndArray();
    // Compared for exact equality, not nearness.
    EXPECT_EQ(ParseJson(json.Text())[0].number, value) << json.Text();
  }
  JsonWriter json;
  json.BeginArray().Real(0.1).EndArray();
  // Seventeen significant digits are enough to bring any double back unchanged, which is why 0.1
  // is not written in its short form.
  EXPECT_EQ(json.Text(), "[0.10000000000000001]");
}

TEST(JsonWriter, NonFiniteRealsBecomeNull) {
  JsonWriter json;
  json.BeginArray()
      .Real(std::numeric_limits<double>::quiet_NaN())
      .Real(std::numeric_limits<double>::infinity())
      .Real(2)
      .EndArray();
  const JsonValue v = ParseJson(json.Text());
  EXPECT_EQ(v[0].kind, JsonValue::Kind::kNull);
  EXPECT_EQ(v[1].kind, JsonValue::Kind::kNull);
  // The finite value after the two nulls shows that they keep their places and their commas.
  EXPECT_EQ(v[2].number, 2);
}

}  // namespace
}  // namespace zentavo
