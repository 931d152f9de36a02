// zentavo-cli check N1 .. N6: how a ticket would have fared in the past
// draws, beside what chance alone gives, as JSON or a readable table.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_options.h"
#include "app/cli/stats_format.h"
#include "app/cli/ticket_check.h"
#include "app/support/file_journal.h"
#include "history/draw_dates.h"
#include "history/json_writer.h"

namespace zentavo::cli {
namespace {

constexpr const char* kUsage =
    "usage: zentavo-cli check N1 N2 N3 N4 N5 N6 [--from I --to J] [--format json|text]\n";

// 5,245,786 is the number of ways to choose 6 numbers out of 42, order ignored.
constexpr const char* kChanceSentence =
    "Past matches do not change the next draw's chances: every ticket of six numbers\n"
    "has the same chance, 1 in 5,245,786, of matching all six in the next draw.";

std::string DateText(int index) {
  DrawDateTexts texts;
  UpdateDrawDateTexts(index, texts);
  return texts.DrawDateText;
}

std::string CheckJson(const TicketCheck& c) {
  JsonWriter json;
  json.BeginObject().Key("ticket").BeginArray();
  for (int n : c.ticket) json.Int(n);
  json.EndArray().Key("from").Int(c.from).Key("to").Int(c.to).Key("draws").Int(c.draws);
  // In matches and expected the position is the number of matched numbers, 0 to 6, so the two
  // arrays are read side by side.
  json.Key("matches").BeginArray();
  for (int count : c.matches) json.Int(count);
  json.EndArray().Key("expected").BeginArray();
  for (double e : c.expected) json.Real(e);
  json.EndArray().Key("hits").BeginArray();
  for (const TicketHit& hit : c.hits) {
    json.BeginObject().Key("index").Int(hit.index).Key("date").String(DateText(hit.index));
    json.Key("numbers").BeginArray();
    for (int n : hit.numbers.numbers) json.Int(n);
    json.EndArray().Key("matched").Int(hit.matched).EndObject();
  }
  json.EndArray().Key("left_out").BeginObject();
  json.Key("not_held").Int(c.left_out.not_held).Key("invalid").Int(c.left_out.invalid);
  // The first EndObject closes left_out, the second the whole document.
  return json.EndObject().EndObject().Text();
}

std::string CheckText(const TicketCheck& c) {
  std::ostringstream out;
  out << "Ticket";
  for (int n : c.ticket) out << ' ' << n;
  out << "\nDraws " << c.from << " (" << DrawDateWords(c.from) << ") to " << c.to << " ("
      << DrawDateWords(c.to) << "): " << c.draws << (c.draws == 1 ? " draw" : " draws")
      << " compared";
  // The text form leaves this part out when both counts are zero; the JSON form writes them
  // regardless.
  if (c.left_out.Total() > 0)
    out << "; left out: " << c.left_out.not_held << " whose numbers are not held, "
        << c.left_out.invalid << " holding a number outside the game";
  out << "\n\nMatched  Draws  Expected by chance\n";
  char line[64];
  for (int m = 0; m <= 6; ++m) {
    // The widths 7, 5 and 18 are those of the column heads above, so heads and row format must
    // change together. A row takes 35 characters with its line break, well within the 64.
    std::snprintf(line, sizeof line, "%7d  %5d  %18.2f\n", m, c.matches[m], c.expected[m]);
    out << line;
  }
  out << "\n";
  if (c.hits.empty()) {
    out << "No draw matched " << kHitMatches << " or more numbers.\n";
  } else {
    out << "Draws that matched " << kHitMatches << " or more:\n";
    for (const TicketHit& hit : c.hits) {
      // The date is padded to 33 characters so that the numbers after it line up from row to row.
      std::snprintf(line, sizeof line, "%5d  %-33s", hit.index, DrawDateWords(hit.index).c_str());
      out << "  " << line;
      for (int n : hit.numbers.numbers) {
        std::snprintf(line, sizeof line, " %2d", n);
        out << line;
      }
      out << "  matched " << hit.matched << "\n";
    }
  }
  out << "\n" << kChanceSentence << "\n";
  return out.str();
}

// One range end: the option's value, or fallback when it is not given.
bool RangeEnd(const Options& o, const std::string& name, int fallback, int last, int* out) {
  auto text = o.Value(name);
  if (!text) {
    *out = fallback;
    return true;
  }
  // Both bounds are accepted: with 208 draws held, 207 passes and 208 is refused.
  if (ParseNumber(*text, 0, last, out)) return true;
  std::cerr << "zentavo-cli check: " << name << " must be a draw from 0 to " << last << ", not '"
            << *text << "'\n";
  return false;
}

}  // namespace

// Options and ticket are checked before the history is loaded, the range only after it, as its
// upper bound is the newest draw held. Messages go to std::cerr, which keeps std::cout free for
// the result.
int RunCheck(const std::vector<std::string>& args) {
  Options o;
  std::string error;
  if (!ParseOptions(args, {"--from", "--to", "--format"}, {}, &o, &error)) {
    std::cerr << "zentavo-cli check: " << error << "\n" << kUsage;
    return kExitUsage;
  }
  StatsFormat format = StatsFormat::kJson;
  // ParseStatsFormat runs only when the option is given, so without it the format stays JSON.
  if (o.Value("--format") && !ParseStatsFormat(*o.Value("--format"), &format)) {
    std::cerr << "zentavo-cli check: --format is json or text, not '" << *o.Value("--format")
              << "'\n";
    return kExitUsage;
  }
  const std::optional<Ticket> ticket = ParseTicket(o.positional, &error);
  if (!ticket) {
    std::cerr << "zentavo-cli check: " << error << "\n" << kUsage;
    return kExitUsage;
  }
  // A check only reads: the journal is replayed, the lock is left alone.
  DrawHistory history = DrawHistory::BuiltIn();
  FileJournal journal;
  // Must come before LastDrawIndex: replayed draws move the newest index, which is both the
  // default of --to and the limit for either end.
  journal.Load(history, std::cerr);
  const int last = history.LastDrawIndex();
  int from = 0, to = 0;
  // Without options the range is the whole history. A bad --from ends the test, so --to is then
  // not looked at and one message appears.
  if (!RangeEnd(o, "--from", 0, last, &from) || !RangeEnd(o, "--to", last, last, &to))
    return kExitUsage;
  // Equal ends are allowed and name a single draw.
  if (from > to) {
    std::cerr << "zentavo-cli check: --from " << from << " comes after --to " << to << "\n";
    return kExitUsage;
  }
  const TicketCheck check = CheckTicket(history, *ticket, from, to);
  std::cout << (format == StatsFormat::kJson ? CheckJson(check) + "\n" : CheckText(check))
            << std::flush;
  // The flush above makes a failed write, such as on a full disk, show in the stream's state
  // before it is tested here.
  return std::cout ? kExitOk : kExitFailure;
}

}  // namespace zentavo::cli
