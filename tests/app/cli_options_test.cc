/*
 * Checks how ParseOptions sorts command line words into values, flags and positional words, and
 * the exact message for each word it refuses. Both tests are tables of cases run through one
 * made-up set of options.
 */
#include "app/cli/cli_options.h"

#include <gtest/gtest.h>

namespace zentavo::cli {
namespace {

using Words = std::vector<std::string>;

// The options of one made-up subcommand: two with values, one switch.
bool Parse(const Words& args, Options* out, std::string* error) {
  // The first list names the options that need a value, the second the switches that refuse one.
  return ParseOptions(args, {"--number", "--from"}, {"--client"}, out, error);
}

// One case per form; all run in one process, so each parse must start
// afresh whatever the one before left behind.
TEST(ParseOptions, TakesEachFormOfAnOption) {
  // Edge cases: a value may be empty, may start with a dash, and is split off at the first equals
  // sign only, so --number=a=b gives a=b. A lone dash is positional, and after a double dash every
  // word is.
  const struct {
    Words args;
    std::map<std::string, std::string> values;
    Words flags;
    Words positional;
  } cases[] = {
      {{"--number", "7"}, {{"--number", "7"}}, {}, {}},
      {{"--number=7"}, {{"--number", "7"}}, {}, {}},
      {{"--number="}, {{"--number", ""}}, {}, {}},
      {{"--from", "-5"}, {{"--from", "-5"}}, {}, {}},
      {{"--number=a=b"}, {{"--number", "a=b"}}, {}, {}},
      {{"out.png", "--client", "--from", "3", "second"},
       {{"--from", "3"}},
       {"--client"},
       {"out.png", "second"}},
      {{"-", "--number", "1"}, {{"--number", "1"}}, {}, {"-"}},
      {{"--client", "--", "--number", "-x"}, {}, {"--client"}, {"--number", "-x"}},
      {{}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.args);
    Options out;
    std::string error;
    ASSERT_TRUE(Parse(c.args, &out, &error)) << shown << ": " << error;
    EXPECT_EQ(out.values, c.values) << shown;
    EXPECT_EQ(out.flags, c.flags) << shown;
    EXPECT_EQ(out.positional, c.positional) << shown;
  }
}

// Option names are not completed, so --num is unknown, and a cluster such as -xy is reported by
// its first letter. The two spellings of an option count as the same one, even with equal values.
TEST(ParseOptions, RefusesWhatItDoesNotKnowOrGetsTwice) {
  const struct {
    Words args;
    const char* error;
  } cases[] = {
      {{"--number"}, "option --number needs a value"},
      {{"--client", "--from"}, "option --from needs a value"},
      {{"--num", "7"}, "unknown option --num"},
      {{"--numbers=7"}, "unknown option --numbers=7"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"-xy"}, "unknown option -x"},
      {{"--client=yes"}, "option --client takes no value"},
      {{"--number", "1", "--number", "2"}, "option --number is given twice"},
      {{"--number=1", "--number", "1"}, "option --number is given twice"},
      {{"--client", "a", "--client"}, "option --client is given twice"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so no result can come from an earlier one.
    Options out;
    std::string error;
    EXPECT_FALSE(Parse(c.args, &out, &error)) << ::testing::PrintToString(c.args);
    EXPECT_EQ(error, c.error) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace zentavo::cli
