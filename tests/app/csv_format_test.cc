/*
 * Pins down how CSV text is written and read back. CsvField quotes a field only if it holds a
 * comma, a double quote or a line break, and ParseCsv gives each record's fields, the line it
 * starts on and a fault text that is empty for a well-formed record. One test feeds CsvRecord's
 * output back to ParseCsv; the others parse hand-written text with bare line feeds, blank lines
 * and broken quoting.
 */
#include "history/csv_format.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvField, QuotesOnlyWhatNeedsQuoting) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"1983-05-07", "1983-05-07"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lf\nonly", "\"lf\nonly\""},
      {" spaced ", " spaced "},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
  EXPECT_EQ(CsvRecord({"1", "a,b", ""}), "1,\"a,b\",\r\n");
}

TEST(ParseCsv, ReadsRecordsAsWritten) {
  const Fields awkward{"plain", "with,comma", "with \"quotes\"", "two\r\nlines", ""};
  const std::string text = CsvRecord({"h1", "h2", "h3", "h4", "h5"}) + CsvRecord(awkward) +
                           CsvRecord({"a", "b", "c", "d", "e"});
  const std::vector<CsvRow> rows = ParseCsv(text);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].fields, awkward);
  EXPECT_EQ(rows[1].line, 2);
  EXPECT_EQ(rows[2].line, 4);  // the quoted line break took a line
  for (const CsvRow& row : rows) EXPECT_EQ(row.fault, "");
}

TEST(ParseCsv, BareLineFeedsAndAMissingLastLineEnd) {
  const std::vector<CsvRow> rows = ParseCsv("a,b\nc,d\r\ne,");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fields, (Fields{"a", "b"}));
  EXPECT_EQ(rows[1].fields, (Fields{"c", "d"}));
  // The comma at the very end of the text opens one more field, an empty one.
  EXPECT_EQ(rows[2].fields, (Fields{"e", ""}));
  // Empty text holds no record at all, while a blank line between two others is a record of one
  // empty field.
  EXPECT_TRUE(ParseCsv("").empty());
  const std::vector<CsvRow> blank = ParseCsv("a\r\n\r\nb\r\n");
  ASSERT_EQ(blank.size(), 3u);
  EXPECT_EQ(blank[1].fields, (Fields{""}));
}

TEST(ParseCsv, QuotingFaultsAreNamedByLineAndReadingGoesOn) {
  const std::vector<CsvRow> rows = ParseCsv(
      "ok,1\r\nbad\"quote,2\r\n\"closed\"late,3\r\nfine,4\r\nstray\rreturn\r\n\"open,"
      "5\r\nrest\r\n");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].fault, "");
  EXPECT_EQ(rows[1].line, 2);
  EXPECT_EQ(rows[1].fault, "a double quote inside a field that is not quoted");
  EXPECT_EQ(rows[2].line, 3);
  EXPECT_EQ(rows[2].fault, "text after the closing quote of a field");
  EXPECT_EQ(rows[3].fields, (Fields{"fine", "4"}));
  EXPECT_EQ(rows[3].line, 4);
  EXPECT_EQ(rows[4].fault, "a carriage return outside quotes");
  EXPECT_EQ(rows[5].line, 6);
  EXPECT_EQ(rows[5].fault, "a quoted field is not closed");
}

}  // namespace
}  // namespace zentavo
