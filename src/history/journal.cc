/*
 * Turns changes to the draw history into checksummed text lines and plays such lines back.
 * FormatJournalRecord writes a line; on replay, ReplayJournalLines cuts the text at newlines,
 * ParseRecordLine checks a line by itself, and ApplyRecord checks it against the history as the
 * earlier lines have left it. Line order therefore matters: after a damaged append of draw 1380,
 * an append of 1381 is skipped as well, because DrawCount is still 1380. ReplayJournal is the same
 * replay with the outcomes collected.
 */
#include "history/journal.h"

#include <array>
#include <cstdio>

namespace zentavo {

namespace {

constexpr uint32_t kCrcPolynomial = 0xEDB88320u;  // IEEE 802.3, bit-reversed

// Entry n is the CRC remainder of the single byte n, found by eight shift steps at compile time,
// so that Crc32 can take a whole byte per step.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

constexpr std::string_view kAppendWord = "append";
constexpr std::string_view kCorrectWord = "correct";
constexpr std::string_view kRemoveWord = "remove";
// The longest sound record is about 40 bytes; anything far longer is not
// worth parsing, whatever it holds.
constexpr size_t kMaxRecordLength = 80;
constexpr int kRecordFields = 8;       // kind, index, six numbers
constexpr size_t kMaxIndexDigits = 5;  // indices stay below 32768
constexpr size_t kCrcDigits = 8;

// Filled field by field while a line is parsed, so it means something only once ParseRecordLine
// has returned true. Whether the index fits the history is left to ApplyRecord.
struct ParsedRecord {
  JournalRecordKind kind = JournalRecordKind::kAppend;
  int index = 0;
  DrawRecord record;
};

std::string LineReason(int line, const std::string& why) {
  return "line " + std::to_string(line) + ": " + why;
}

// A decimal number in canonical form (no sign, no leading zero), at most
// max_digits long.
bool ParseDecimal(std::string_view text, size_t max_digits, int* value) {
  // The length limit comes first so that v cannot overflow: the five digits allowed for an index
  // reach 99999 at most.
  if (text.empty() || text.size() > max_digits) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

// Takes exactly the form FormatJournalRecord prints, so seven digits or an uppercase letter are
// refused.
bool ParseCrc(std::string_view text, uint32_t* value) {
  if (text.size() != kCrcDigits) return false;
  uint32_t v = 0;
  for (char c : text) {
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else {
      return false;
    }
    v = (v << 4) | digit;
  }
  *value = v;
  return true;
}

// Splits at single spaces; gives up past kRecordFields fields, so a line of
// many short fields costs no more than a record does.
bool SplitFields(std::string_view text, std::array<std::string_view, kRecordFields>* fields,
                 int* count) {
  *count = 0;
  size_t start = 0;
  while (true) {
    const size_t space = text.find(' ', start);
    // Checked before the store, so a ninth field ends the split instead of running past the array.
    // Two spaces in a row give an empty field, which no later check accepts.
    if (*count == kRecordFields) return false;
    (*fields)[(*count)++] =
        text.substr(start, space == std::string_view::npos ? space : space - start);
    if (space == std::string_view::npos) return true;
    start = space + 1;
  }
}

// Checks the CRC and the syntax of one line; on failure *why says what is
// wrong with it.
bool ParseRecordLine(std::string_view line, ParsedRecord* out, std::string* why) {
  if (line.size() > kMaxRecordLength) {
    *why = "too long for a record (" + std::to_string(line.size()) + " bytes)";
    return false;
  }
  // The rightmost space parts the CRC from the body, so the checksum is settled before anything in
  // the body is interpreted.
  const size_t last_space = line.rfind(' ');
  uint32_t stated_crc = 0;
  if (last_space == std::string_view::npos || !ParseCrc(line.substr(last_space + 1), &stated_crc)) {
    *why = "no CRC at the end of the line";
    return false;
  }
  const std::string_view body = line.substr(0, last_space);
  if (Crc32(body) != stated_crc) {
    *why = "CRC does not match the record";
    return false;
  }
  std::array<std::string_view, kRecordFields> fields;
  int count = 0;
  if (!SplitFields(body, &fields, &count) || count != kRecordFields) {
    *why = "a record needs a kind, an index and six numbers";
    return false;
  }
  if (fields[0] == kAppendWord) {
    out->kind = JournalRecordKind::kAppend;
  } else if (fields[0] == kCorrectWord) {
    out->kind = JournalRecordKind::kCorrect;
  } else if (fields[0] == kRemoveWord) {
    out->kind = JournalRecordKind::kRemove;
  } else {
    *why = "unknown record kind";
    return false;
  }
  if (!ParseDecimal(fields[1], kMaxIndexDigits, &out->index)) {
    *why = "malformed draw index";
    return false;
  }
  for (int i = 0; i < 6; ++i) {
    int n = 0;
    if (!ParseDecimal(fields[2 + i], 2, &n)) {
      *why = "malformed number";
      return false;
    }
    // Two digits at most keep the value below 100, so it fits uint8_t; the range 1..42 is checked
    // after the loop.
    out->record.numbers[i] = static_cast<uint8_t>(n);
  }
  if (!IsStorableDraw(out->record)) {
    *why = "the numbers are not six distinct ascending numbers 1..42";
    return false;
  }
  return true;
}

// Applies a parsed record if the history's rules allow it at this point.
bool ApplyRecord(const ParsedRecord& r, DrawHistory& history, std::string* why) {
  // Each rule is tested here before the history is changed, because Append, Correct and
  // RemoveNewest abort the program when theirs is broken, and a bad line must only be skipped.
  if (r.kind == JournalRecordKind::kAppend) {
    // A repeated append fails here: once draw 1380 is in, the next must be 1381.
    if (r.index != history.DrawCount()) {
      *why = "append of draw " + std::to_string(r.index) + ", but the next draw is " +
             std::to_string(history.DrawCount());
      return false;
    }
    if (!history.CanAppend()) {
      *why = "append to a history that already holds " + std::to_string(kMaxDrawCount) + " draws";
      return false;
    }
    history.Append(r.record);
    return true;
  }
  if (r.kind == JournalRecordKind::kRemove) {
    if (r.index != history.LastDrawIndex()) {
      *why = "removal of draw " + std::to_string(r.index) + ", but the newest draw is " +
             std::to_string(history.LastDrawIndex());
      return false;
    }
    if (!history.CanRemoveNewest()) {
      *why = "removal of draw " + std::to_string(r.index) + ", which is built in";
      return false;
    }
    // The index was found equal to LastDrawIndex above, so Archive is read within its range.
    if (history.Archive(r.index) != r.record) {
      *why = "removal of draw " + std::to_string(r.index) + ", which holds other numbers";
      return false;
    }
    history.RemoveNewest();
    return true;
  }
  if (!history.CanCorrect(r.index)) {
    *why = "correction of draw " + std::to_string(r.index) +
           ", which is not one of the newest 208 held draws";
    return false;
  }
  history.Correct(r.index, r.record);
  return true;
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  // The low byte of the running value, mixed with the next byte, picks the table entry, and the
  // other 24 bits move down.
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool IsStorableDraw(const DrawRecord& record) {
  // Starting at 0 refuses a zero, and comparing with <= refuses repeats and descending pairs: 3 9
  // 9 fails at the second 9.
  int previous = 0;
  for (uint8_t n : record.numbers) {
    if (n <= previous || n > 42) return false;
    previous = n;
  }
  return true;
}

std::string FormatJournalRecord(JournalRecordKind kind, int index, const DrawRecord& record) {
  std::string body(kind == JournalRecordKind::kAppend    ? kAppendWord
                   : kind == JournalRecordKind::kCorrect ? kCorrectWord
                                                         : kRemoveWord);
  body += ' ';
  body += std::to_string(index);
  for (uint8_t n : record.numbers) {
    body += ' ';
    body += std::to_string(n);
  }
  char crc[kCrcDigits + 1];
  // The CRC covers the body without the space and newline added below. The %08x keeps leading
  // zeros, without which ParseCrc would refuse the line for its length.
  std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(body)));
  return body + ' ' + crc + '\n';
}

int ReplayResult::AppliedCount() const {
  int n = 0;
  for (const JournalLineOutcome& o : lines) n += o.applied ? 1 : 0;
  return n;
}

// A bad header has an entry in lines too, so it counts as one skipped line.
int ReplayResult::SkippedCount() const { return static_cast<int>(lines.size()) - AppliedCount(); }

ReplayCounts ReplayJournalLines(std::string_view text, DrawHistory& history,
                                const std::function<void(const JournalLineOutcome&)>& each_line) {
  ReplayCounts counts;
  auto report = [&](const JournalLineOutcome& outcome) {
    ++(outcome.applied ? counts.applied : counts.skipped);
    each_line(outcome);
  };
  if (text.empty()) return counts;
  // For a text shorter than the header substr returns just what is there, so a header written only
  // in part is refused too.
  if (text.substr(0, kJournalHeaderLine.size()) != kJournalHeaderLine) {
    counts.header_valid = false;
    report({1, false,
            LineReason(1, "not the journal header \"zentavo-journal 1\"; nothing replayed")});
    return counts;
  }
  int line_number = 1;
  size_t start = kJournalHeaderLine.size();
  while (start < text.size()) {
    ++line_number;
    const size_t end = text.find('\n', start);
    JournalLineOutcome outcome{line_number, false, {}};
    std::string why;
    // Skipped even if its CRC would match, and the loop ends because no line can follow it.
    if (end == std::string_view::npos) {
      outcome.reason =
          LineReason(line_number, "incomplete last line (no newline), a cut-short write");
      report(outcome);
      break;
    }
    const std::string_view line = text.substr(start, end - start);
    ParsedRecord parsed;
    // ApplyRecord runs only for a line that parsed, and whichever of the two fails leaves its
    // reason in why. A skipped line leaves the history as it was.
    if (ParseRecordLine(line, &parsed, &why) && ApplyRecord(parsed, history, &why)) {
      outcome.applied = true;
    } else {
      outcome.reason = LineReason(line_number, why);
    }
    report(outcome);
    start = end + 1;
  }
  return counts;
}

ReplayResult ReplayJournal(std::string_view text, DrawHistory& history) {
  ReplayResult result;
  result.header_valid =
      ReplayJournalLines(text, history, [&result](const JournalLineOutcome& outcome) {
        result.lines.push_back(outcome);
      }).header_valid;
  return result;
}

}  // namespace zentavo
