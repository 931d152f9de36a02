/*
 * Streams the fields of finished statistics structs into a JsonWriter, leaving the arithmetic to
 * the code that filled them. Each public writer opens one object and closes it again, so a caller
 * can place the result wherever a single value fits. Shared shapes, such as arrays by number,
 * left-out counts and the chi-square test, go through local helpers that add members to the object
 * already open, so they must be called between its begin and its end. Members appear in the order
 * of the calls.
 */
#include "statistics/stats_json.h"

#include <functional>

#include "history/json_writer.h"

namespace zentavo::statistics {

namespace {

// The callback must write exactly one value per call, as an entry's position is all that tells a
// reader which number it belongs to. Starting at 1 skips slot 0 of the arrays indexed by number,
// so number 1 lands at JSON index 0 and number 42 at index 41.
void ByNumber(JsonWriter& json, const char* key, const std::function<void(int)>& write_number) {
  json.Key(key).BeginArray();
  for (int n = 1; n <= 42; ++n) write_number(n);
  json.EndArray();
}

void Numbers(JsonWriter& json, const char* key, const std::vector<int>& numbers) {
  json.Key(key).BeginArray();
  for (int n : numbers) json.Int(n);
  json.EndArray();
}

void Optional(JsonWriter& json, const char* key, const std::optional<double>& value) {
  // The key goes out before the value is tested, so a reader finds the member in either case.
  json.Key(key);
  if (value) {
    json.Real(*value);
  } else {
    json.Null();
  }
}

void Counted(JsonWriter& json, int draws_counted, const LeftOut& left_out) {
  json.Key("draws_counted").Int(draws_counted);
  json.Key("left_out").BeginObject();
  json.Key("not_held").Int(left_out.not_held).Key("invalid").Int(left_out.invalid);
  json.Key("total").Int(left_out.Total()).EndObject();
}

// Both branches yield the same three members. The first key is already out when the branch is
// taken, so each has to begin with a bare value; a missing test gives null, 0 and null.
void Test(JsonWriter& json, const std::optional<ChiSquareTest>& test) {
  json.Key("chi_square");
  if (test) {
    json.Real(test->statistic).Key("degrees_of_freedom").Int(test->degrees_of_freedom);
    json.Key("p_value").Real(test->p_value);
  } else {
    json.Null().Key("degrees_of_freedom").Int(0).Key("p_value").Null();
  }
}

}  // namespace

void WriteFrequencyStats(JsonWriter& json, const FrequencyStats& s) {
  json.BeginObject().Key("first_draw").Int(s.first_draw).Key("last_draw").Int(s.last_draw);
  Counted(json, s.draws_counted, s.left_out);
  ByNumber(json, "counts", [&](int n) { json.Int(s.counts[n]); });
  ByNumber(json, "expected", [&](int n) { json.Real(s.expected[n]); });
  // The two ends of a range become parallel arrays, to be matched by position.
  ByNumber(json, "range_low", [&](int n) { json.Int(s.ranges[n].low); });
  ByNumber(json, "range_high", [&](int n) { json.Int(s.ranges[n].high); });
  Numbers(json, "outside", s.outside);
  json.Key("expected_outside").Real(s.expected_outside);
  json.Key("games").BeginArray();
  for (const GameFrequencyTest& game : s.games) {
    json.BeginObject().Key("numbers").Int(game.numbers).Key("draws").Int(game.draws);
    json.Key("expected_per_number").Real(game.expected);
    // The same keys are used again for the combined test below; the game's own object keeps the
    // two apart.
    Test(json, game.test);
    json.EndObject();
  }
  json.EndArray();
  // The threshold to hold against a game's expected_per_number when its test is null.
  json.Key("minimum_expected_for_test").Real(kMinimumExpectedForTest);
  Test(json, s.test);
  json.EndObject();
}

void WriteSkippingStats(JsonWriter& json, const SkippingStats& s) {
  json.BeginObject().Key("number").Int(s.number).Key("period").Int(s.period);
  json.Key("first_draw").Int(kFirstDrawOf42);
  Counted(json, s.draws_counted, s.left_out);
  json.Key("gaps").Int(s.gaps).Key("observed").BeginArray();
  // The array position is the gap length, starting at 0, except that the final entry pools the
  // long gaps.
  for (int c : s.observed) json.Int(c);
  json.EndArray().Key("expected").BeginArray();
  for (double e : s.expected) json.Real(e);
  json.EndArray().Key("open_gap");
  // Without an open gap the struct's chance is just its default 0, which would read as a real
  // probability, so both members turn null together.
  if (s.open_gap) {
    json.Int(*s.open_gap).Key("open_gap_chance").Real(s.open_gap_chance);
  } else {
    json.Null().Key("open_gap_chance").Null();
  }
  json.Key("groups").BeginArray();
  for (const GapGroup& g : s.groups) {
    json.BeginObject().Key("first").Int(g.first).Key("last");
    if (g.last) {
      json.Int(*g.last);
    } else {
      json.Null();
    }
    json.Key("observed").Int(g.observed).Key("expected").Real(g.expected).EndObject();
  }
  json.EndArray();
  Test(json, s.test);
  json.Key("p_value_simulation");
  // The simulation fields are filled in together with the test; without one they hold defaults,
  // and null keeps those zeros from passing as results.
  if (s.test) {
    json.BeginObject().Key("placements").Int(s.placements);
    json.Key("drawings").Int(s.layout.drawings).Key("period_draws").Int(s.layout.period_draws);
    json.Key("draws_before").Int(s.layout.before);
    json.Key("p_value_low").Real(s.p_value_low).Key("p_value_high").Real(s.p_value_high);
    json.EndObject();
  } else {
    json.Null();
  }
  json.EndObject();
}

void WriteOverdueStats(JsonWriter& json, const OverdueStats& s) {
  json.BeginObject().Key("first_draw").Int(kFirstDrawOf42);
  Counted(json, s.draws_counted, s.left_out);
  json.Key("next_draw_chance").Real(kNextDrawChance);
  // For a number not yet drawn the gap counts the draws since the game began; drawn_in_game tells
  // the two cases apart.
  ByNumber(json, "gaps", [&](int n) { json.Int(s.numbers[n].gap); });
  ByNumber(json, "drawn_in_game", [&](int n) { json.Bool(s.numbers[n].drawn_in_game); });
  ByNumber(json, "chance_at_least", [&](int n) { json.Real(s.numbers[n].chance); });
  ByNumber(json, "expected_numbers", [&](int n) { json.Real(s.numbers[n].expected_numbers); });
  json.EndObject();
}

void WriteConjunctionStats(JsonWriter& json, const ConjunctionStats& s) {
  json.BeginObject().Key("number").Int(s.number).Key("period").Int(s.period);
  Counted(json, s.draws_counted, s.left_out);
  json.Key("drawn").Int(s.drawn).Key("expected").Real(s.expected);
  // One range serves all the companions, hence two plain numbers in place of arrays by number.
  json.Key("range_low").Int(s.range.low).Key("range_high").Int(s.range.high);
  Numbers(json, "outside", s.outside);
  json.Key("expected_outside").Real(s.expected_outside);
  json.EndObject();
}

void WriteRegressionStats(JsonWriter& json, const RegressionStats& s) {
  json.BeginObject().Key("number").Int(s.number).Key("periods").BeginArray();
  for (const RegressionPeriodStats& p : s.periods) {
    json.BeginObject().Key("period").Int(p.period);
    Counted(json, p.draws_counted, p.left_out);
    // The slope has a value even without a test, 0 when fewer than two draws were counted, so it
    // needs no null.
    json.Key("hits").Int(p.hits).Key("slope").Real(p.slope);
    Optional(json, "standard_error", p.standard_error);
    Optional(json, "t", p.t);
    json.Key("degrees_of_freedom").Int(p.degrees_of_freedom);
    Optional(json, "p_value", p.p_value);
    json.EndObject();
  }
  json.EndArray().EndObject();
}

}  // namespace zentavo::statistics
