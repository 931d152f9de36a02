/*
 * Checks that a text journal of appends and corrections, each line closed by a CRC-32, rebuilds a
 * history when replayed over the built-in 1380 draws. The expected stores come from a second
 * history, which is either written directly or replayed from the good lines alone. The corruption
 * cases name the lines that must be skipped, and a test with random damage checks that no altered
 * draw gets in. Lines apply in order, so whether one is accepted can depend on those before it.
 */
#include "history/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "same_stores.h"

namespace zentavo {
namespace {

using Kind = JournalRecordKind;

DrawRecord Record(int a, int b, int c, int d, int e, int f) {
  DrawRecord r;
  r.numbers = {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
               static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
  return r;
}

// A line with a correct CRC over whatever body it is given, so that the
// rules behind the CRC are what a case exercises.
std::string SignedLine(const std::string& body) {
  // Eight hex digits and the terminating NUL. The format pads with zeros, so a small CRC still
  // fills eight places, and the space in front of it is not part of the sum.
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(body)));
  return body + " " + crc + "\n";
}

using testing::ExpectSameStores;

TEST(Crc32, KnownValues) {
  // Check values of the CRC-32 used by zlib, gzip and PNG (zlib.crc32).
  EXPECT_EQ(Crc32(""), 0x00000000u);
  EXPECT_EQ(Crc32("123456789"), 0xcbf43926u);
  EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414fa339u);
  // The length is given because the text starts with a NUL, which would end a plain C string at
  // once. The bytes from 0x80 up would show a sign extension in the table lookup.
  EXPECT_EQ(Crc32(std::string("\0\xff\x80", 3)), 0x81dda740u);
}

// Literal lines pin the format itself. A round trip alone would still pass if the writer and the
// reader changed together.
TEST(FormatJournalRecord, ExactLines) {
  // CRCs computed with zlib.crc32 over the text before the last space.
  EXPECT_EQ(FormatJournalRecord(Kind::kAppend, 1380, Record(3, 9, 17, 22, 30, 41)),
            "append 1380 3 9 17 22 30 41 9a7eed94\n");
  EXPECT_EQ(FormatJournalRecord(Kind::kCorrect, 1377, Record(1, 2, 3, 4, 5, 6)),
            "correct 1377 1 2 3 4 5 6 181aec57\n");
}

TEST(ReplayJournal, RoundTripGivesTheSameStoresAsDirectWrites) {
  struct Op {
    Kind kind;
    int index;
    DrawRecord record;
  };
  // Enough appends to wrap the ring past its end, with corrections of the
  // newest, the oldest correctable and a just-appended draw between them.
  std::vector<Op> ops;
  ops.push_back({Kind::kCorrect, 1379, Record(1, 2, 3, 4, 5, 6)});
  // 1172 is the oldest draw that can be corrected while the history holds 1380, so this must come
  // before the first append.
  ops.push_back({Kind::kCorrect, 1172, Record(7, 8, 9, 10, 11, 42)});
  // From position 132, 300 appends cross the seam twice and end at position 16.
  for (int k = 0; k < 300; ++k) {
    const int a = k % 36 + 1;
    // The first number is at most 36, which keeps the sixth within 42.
    ops.push_back({Kind::kAppend, 1380 + k, Record(a, a + 1, a + 2, a + 3, a + 4, a + 6)});
    // The append just made leaves 1381 + k draws, so 1380 + k - 207 is the oldest still in the
    // ring: 1173 for k = 0. One index lower would be refused.
    if (k % 50 == 0) ops.push_back({Kind::kCorrect, 1380 + k - 207, Record(2, 4, 6, 8, 10, 12)});
  }
  DrawHistory direct = DrawHistory::BuiltIn();
  std::string text(kJournalHeaderLine);
  // Each operation goes into the text and straight into the direct history, so both see the same
  // order.
  for (const Op& op : ops) {
    text += FormatJournalRecord(op.kind, op.index, op.record);
    if (op.kind == Kind::kAppend) {
      direct.Append(op.record);
    } else {
      direct.Correct(op.index, op.record);
    }
  }
  DrawHistory replayed = DrawHistory::BuiltIn();
  const std::string before = text;
  const ReplayResult result = ReplayJournal(text, replayed);
  EXPECT_EQ(text, before);
  EXPECT_TRUE(result.header_valid);
  // Counts records only; the header line is not among them.
  EXPECT_EQ(result.AppliedCount(), static_cast<int>(ops.size()));
  EXPECT_EQ(result.SkippedCount(), 0);
  EXPECT_EQ(replayed.DrawCount(), 1680);
  ExpectSameStores(replayed, direct);
}

// A journal body and the verdict expected for it. Each line whose number is not in skipped must
// apply, and skipped must name at least one line, since the test looks up the first.
struct CorruptionCase {
  const char* name;
  std::vector<std::string> lines;  // after the header, newlines included
  std::set<int> skipped;           // line numbers in the file (header is 1)
  const char* reason_word;         // in the reason of the first skipped line
};

// 1380 is the index that follows the built-in draws, so this line applies once, and the one for
// 1381 only after it.
const std::string kGood1380 =
    FormatJournalRecord(Kind::kAppend, 1380, Record(3, 9, 17, 22, 30, 41));
const std::string kGood1381 = FormatJournalRecord(Kind::kAppend, 1381, Record(1, 5, 9, 13, 17, 21));
// Corrects the newest built-in draw, which stays within reach whether or not an append comes
// first.
const std::string kGoodCorrect =
    FormatJournalRecord(Kind::kCorrect, 1379, Record(2, 3, 5, 7, 11, 13));

// Takes the line by value, so the shared good lines stay intact. The position must lie inside the
// line.
std::string Flipped(std::string line, size_t at, char c) {
  line[at] = c;
  return line;
}

// Cuts exactly one character, so it expects a line that ends in its newline.
std::string WithoutNewline(const std::string& line) { return line.substr(0, line.size() - 1); }

// Built on the first call from a test, when the constants above already hold their text.
const std::vector<CorruptionCase>& CorruptionCases() {
  static const std::vector<CorruptionCase> cases = {
      {"torn last line", {kGood1380, WithoutNewline(kGood1381)}, {3}, "incomplete"},
      {"torn mid-record", {kGood1380, kGood1381.substr(0, 14)}, {3}, "incomplete"},
      {"flipped digit", {Flipped(kGood1380, 12, '4'), kGoodCorrect}, {2}, "CRC"},
      {"flipped kind", {kGoodCorrect, Flipped(kGood1380, 0, 'b'), kGood1380}, {3}, "CRC"},
      {"wrong CRC",
       {Flipped(kGood1380, kGood1380.size() - 2, '0' + (kGood1380[kGood1380.size() - 2] == '0')),
        kGood1380},
       {2},
       "CRC"},
      {"upper-case CRC",
       {SignedLine("append 1380 1 2 3 4 5 6").substr(0, 24) + "ABCDEF12\n", kGood1380},
       {2},
       "CRC"},
      {"no CRC", {"append 1380 3 9 17 22 30 41\n", kGood1380}, {2}, "CRC"},
      {"append ahead of its place",
       {kGood1381, kGood1380, kGood1380, kGood1381},
       {2, 4},
       "next draw is 1380"},
      {"append behind the end", {SignedLine("append 1379 1 2 3 4 5 6"), kGood1380}, {2}, "append"},
      {"number above 42", {SignedLine("append 1380 1 2 3 4 5 43"), kGood1380}, {2}, "1..42"},
      {"number 0", {SignedLine("append 1380 0 2 3 4 5 6"), kGood1380}, {2}, "1..42"},
      {"number repeated", {SignedLine("append 1380 1 2 3 3 5 6"), kGood1380}, {2}, "distinct"},
      {"numbers descending", {SignedLine("append 1380 6 5 4 3 2 1"), kGood1380}, {2}, "ascending"},
      {"three-digit number",
       {SignedLine("append 1380 1 2 3 4 5 100"), kGood1380},
       {2},
       "malformed"},
      {"leading zero", {SignedLine("append 1380 01 2 3 4 5 6"), kGood1380}, {2}, "malformed"},
      {"five numbers", {SignedLine("append 1380 1 2 3 4 5"), kGood1380}, {2}, "six numbers"},
      {"seven numbers", {SignedLine("append 1380 1 2 3 4 5 6 7"), kGood1380}, {2}, "six numbers"},
      {"double space", {SignedLine("append  1380 1 2 3 4 5 6"), kGood1380}, {2}, ""},
      {"unknown kind", {SignedLine("delete 1380 1 2 3 4 5 6"), kGood1380}, {2}, "kind"},
      {"negative index", {SignedLine("correct -1 1 2 3 4 5 6"), kGood1380}, {2}, "index"},
      {"index past 16 bits", {SignedLine("correct 999999 1 2 3 4 5 6"), kGood1380}, {2}, "index"},
      {"correction too old",
       {SignedLine("correct 1171 1 2 3 4 5 6"), SignedLine("correct 1172 1 2 3 4 5 6")},
       {2},
       "newest 208"},
      {"correction of the next draw",
       {SignedLine("correct 1380 1 2 3 4 5 6"), kGood1380},
       {2},
       "newest 208"},
      {"correction becomes too old after appends",
       {kGood1380, SignedLine("correct 1172 1 2 3 4 5 6"), SignedLine("correct 1173 1 2 3 4 5 6")},
       {3},
       "newest 208"},
      {"empty line", {"\n", kGood1380}, {2}, ""},
      {"carriage return", {WithoutNewline(kGood1380) + "\r\n", kGood1381}, {2, 3}, ""},
      {"huge line", {std::string(1 << 20, '7') + "\n", kGood1380}, {2}, "too long"},
      {"huge line of spaces", {std::string(1 << 16, ' ') + "\n", kGood1380}, {2}, "too long"},
      {"binary garbage",
       {std::string("\0\xff\xfe append \x01\x80\0 1380", 19) + "\n", kGood1380},
       {2},
       ""},
      {"second header", {std::string(kJournalHeaderLine), kGood1380}, {2}, ""},
  };
  return cases;
}

TEST(ReplayJournal, CorruptLinesAreSkippedAndTheRestReplays) {
  for (const CorruptionCase& c : CorruptionCases()) {
    SCOPED_TRACE(c.name);
    std::string text(kJournalHeaderLine);
    for (const std::string& line : c.lines) text += line;
    DrawHistory replayed = DrawHistory::BuiltIn();
    const ReplayResult result = ReplayJournal(text, replayed);
    ASSERT_TRUE(result.header_valid);
    // An ASSERT, because the loop below indexes the outcomes by the position of the line in the
    // case.
    ASSERT_EQ(result.lines.size(), c.lines.size());

    // The oracle: the lines that the case calls good, replayed alone.
    std::string good_only(kJournalHeaderLine);
    std::set<int> skipped;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const JournalLineOutcome& o = result.lines[i];
      const int line = static_cast<int>(i) + 2;
      EXPECT_EQ(o.line, line);
      if (!o.applied) {
        skipped.insert(o.line);
        // A search that may match only at offset 0 tests for the prefix, so the reason must open
        // with its own line number.
        EXPECT_EQ(o.reason.rfind("line " + std::to_string(line) + ": ", 0), 0u) << o.reason;
      } else {
        EXPECT_TRUE(o.reason.empty());
      }
      // Picks by the verdict of the case, not by what replay did, so a wrong replay cannot alter
      // its own oracle.
      if (c.skipped.count(line) == 0) good_only += c.lines[i];
    }
    EXPECT_EQ(skipped, c.skipped);
    const JournalLineOutcome& first_bad = result.lines[*c.skipped.begin() - 2];
    EXPECT_NE(first_bad.reason.find(c.reason_word), std::string::npos) << first_bad.reason;

    DrawHistory expected = DrawHistory::BuiltIn();
    const ReplayResult clean = ReplayJournal(good_only, expected);
    // If a line called good is refused here, the case itself is wrong, and comparing the stores
    // would prove nothing.
    EXPECT_EQ(clean.SkippedCount(), 0);
    ExpectSameStores(replayed, expected);
  }
}

TEST(ReplayJournal, TextsThatAreNotJournals) {
  struct Case {
    const char* name;
    std::string text;
    bool header_valid;
  };
  // Where the header is refused, a sound record behind it must not be applied either. The binary
  // text is split after \x7f because the E of ELF would otherwise be read as another hex digit,
  // and its length is given because it holds NULs.
  const std::vector<Case> cases = {
      {"empty file", "", true},
      {"header only", std::string(kJournalHeaderLine), true},
      {"torn header", "zentavo-jou", false},
      {"header without newline", "zentavo-journal 1", false},
      {"other version", "zentavo-journal 2\n" + kGood1380, false},
      {"records without header", kGood1380, false},
      {"binary",
       std::string("\x7f"
                   "ELF\0\0\0\n",
                   8) +
           kGood1380,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawHistory h = DrawHistory::BuiltIn();
    const ReplayResult result = ReplayJournal(c.text, h);
    EXPECT_EQ(result.header_valid, c.header_valid);
    EXPECT_EQ(result.AppliedCount(), 0);
    EXPECT_EQ(h.DrawCount(), 1380);
    EXPECT_EQ(h.Archive(1379), DrawHistory::BuiltIn().Archive(1379));
    if (!c.header_valid) {
      ASSERT_EQ(result.lines.size(), 1u);
      EXPECT_EQ(result.lines[0].reason.rfind("line 1: ", 0), 0u);
    } else {
      EXPECT_TRUE(result.lines.empty());
    }
  }
}

// Random damage to a good journal: whatever survives must be exactly the
// lines that still read as their own sound records, applied in order.
TEST(ReplayJournal, RandomDamageNeverAppliesADamagedRecord) {
  std::string good(kJournalHeaderLine);
  for (int k = 0; k < 40; ++k) {
    const int a = k % 30 + 1;
    // The first number is at most 30, so the last stays within 42.
    good +=
        FormatJournalRecord(Kind::kAppend, 1380 + k, Record(a, a + 2, a + 4, a + 6, a + 8, a + 12));
  }
  // A fixed seed: the standard defines the sequence of mt19937, so a failing trial comes back on
  // each run.
  std::mt19937 rng(20240611);
  for (int trial = 0; trial < 300; ++trial) {
    std::string text = good;
    const int damage = 1 + static_cast<int>(rng() % 4);
    for (int d = 0; d < damage; ++d) {
      // Only bytes after the header are hit, which is why the header can be asserted valid below.
      // A hit may remove a newline and join two lines, or put one in and split a line.
      const size_t at =
          kJournalHeaderLine.size() + rng() % (text.size() - kJournalHeaderLine.size());
      text[at] = static_cast<char>(rng() % 256);
    }
    DrawHistory h = DrawHistory::BuiltIn();
    const ReplayResult result = ReplayJournal(text, h);
    ASSERT_TRUE(result.header_valid);
    // Appends are chained by index, so the draws held after the replay are
    // a prefix of the good journal's appends, each with its own numbers.
    DrawHistory reference = DrawHistory::BuiltIn();
    ReplayJournal(good, reference);
    // If the record for 1385 is lost, 1386 and all later ones are ahead of their place, and the
    // history stays at 1385 draws. The bound also keeps the loop within the reference.
    ASSERT_LE(h.DrawCount(), reference.DrawCount());
    for (int i = 0; i < h.DrawCount(); ++i) ASSERT_EQ(h.Archive(i), reference.Archive(i)) << i;
  }
}

}  // namespace
}  // namespace zentavo
