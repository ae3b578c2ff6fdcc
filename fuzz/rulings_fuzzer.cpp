// The committee's rulings file. Rows made from the input, each a ruling on a line or a whole
// log of three logs that take part (callsigns and ruling words in any ASCII case, reasons of
// any characters, line breaks and quotation marks among them), or a row broken in one of the
// ways the reader refuses, written as a spreadsheet writes CSV, with or without a byte order
// mark, CR LF or LF after each row: read back, they give the rulings of a plain model, the
// later row for a line or a log replacing the earlier, or the refusal of the first broken row
// by the line it begins on. Then the input's bytes read as a rulings file: refused, or rulings
// on QSO lines the logs have.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contest/check_participants.h"
#include "contest/csv_fields.h"
#include "contest/rulings.h"
#include "fuzz/require.h"
#include "text/cp1251.h"

namespace {

using fuzz::Require;
using messages::Id;

// RA3ABC, UA9XYZ and one with a Cyrillic letter, "R" "Ж" "3A".
const std::vector<contest::Participant> kParticipants = {
    {"a.log", "RA3ABC", contest::QsoLineNumbering({4, 5, 6})},
    {"b.log", "UA9XYZ", contest::QsoLineNumbering({3, 7})},
    {"c.log",
     "R\xC6"
     "3A",
     contest::QsoLineNumbering({2})},
};

constexpr const char* kWords[] = {"accept", "remove", "disqualify", "check log"};

// The ways a row is broken, each with the refusal it gets.
enum class Break { kNone, kNoSuchLog, kNoSuchLine, kUnknownRuling, kLineWithWholeLog, kNoLine };

Id RefusalOf(Break kind) {
  switch (kind) {
    case Break::kNoSuchLog:
      return Id::kRulingsNoSuchLog;
    case Break::kNoSuchLine:
      return Id::kRulingsNoSuchLine;
    case Break::kUnknownRuling:
      return Id::kRulingsUnknownRuling;
    case Break::kLineWithWholeLog:
      return Id::kRulingsLineWithWholeLogRuling;
    default:
      return Id::kRulingsNoLineWithLineRuling;
  }
}

// The text with each ASCII letter in the case the input picks.
std::string InAnyCase(FuzzedDataProvider& in, std::string text) {
  for (char& c : text) {
    if (in.ConsumeBool()) {
      if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
      else if (c >= 'A' && c <= 'Z')
        c = char(c - 'A' + 'a');
    }
  }
  return text;
}

struct Refusal {
  Id id;
  std::size_t line;
};

void CheckWrittenRulings(FuzzedDataProvider& in) {
  std::string csv = in.ConsumeBool() ? std::string(contest::kUtf8ByteOrderMark) : "";
  const bool lf = in.ConsumeBool();
  const auto add_record = [&](const std::vector<std::string>& fields) {
    std::string record = contest::CsvRecord(fields, [](std::size_t) { return false; });
    if (lf) record.erase(record.size() - 2, 1);
    csv += record;
  };
  add_record({"callsign", "line", "ruling", "reason"});

  std::vector<contest::LogRulings> expected(kParticipants.size());
  std::optional<Refusal> refusal;
  for (int row = 0; row < 8 && in.remaining_bytes() > 0; ++row) {
    const std::size_t line = 1 + std::size_t(std::count(csv.begin(), csv.end(), '\n'));
    const auto log =
        in.ConsumeIntegralInRange<std::uint32_t>(0, std::uint32_t(kParticipants.size() - 1));
    auto kind = contest::RulingKind(in.ConsumeIntegralInRange<int>(0, 3));
    // Most rows are sound, so that a file of several is often read whole.
    const auto broken = Break(std::max(0, in.ConsumeIntegralInRange<int>(-20, 5)));
    const auto qso_line = in.ConsumeIntegralInRange<std::uint32_t>(
        0, std::uint32_t(kParticipants[log].line_numbers.size() - 1));
    const std::string reason = text::Cp1251ToUtf8(in.ConsumeRandomLengthString(12));

    // A broken row breaks one rule only: the ruling fits its line unless that is the break.
    const bool whole_log = broken == Break::kLineWithWholeLog ? true
                           : broken == Break::kNoSuchLine || broken == Break::kNoLine
                               ? false
                               : contest::IsWholeLogRuling(kind);
    if (whole_log != contest::IsWholeLogRuling(kind)) {
      kind = whole_log ? contest::RulingKind::kDisqualify : contest::RulingKind::kRemove;
    }
    std::string callsign = InAnyCase(in, text::Cp1251ToUtf8(kParticipants[log].callsign));
    std::string number = whole_log ? "" : std::to_string(kParticipants[log].line_numbers[qso_line]);
    std::string word = InAnyCase(in, kWords[static_cast<int>(kind)]);
    switch (broken) {
      case Break::kNoSuchLog:
        callsign = "ZZ" + callsign;
        break;
      case Break::kNoSuchLine:
        number = "1";  // no log's QSO line
        break;
      case Break::kUnknownRuling:
        word = "reject";
        break;
      case Break::kLineWithWholeLog:
        number = std::to_string(kParticipants[log].line_numbers[qso_line]);
        break;
      case Break::kNoLine:
        number = "";
        break;
      case Break::kNone:
        break;
    }
    add_record({callsign, number, word, reason});

    if (refusal) continue;
    if (broken != Break::kNone) {
      refusal = Refusal{RefusalOf(broken), line};
    } else if (whole_log) {
      expected[log].whole_log = contest::Ruling{kind, reason};
    } else {
      expected[log].lines[qso_line] = contest::Ruling{kind, reason};
    }
  }

  try {
    const std::vector<contest::LogRulings> read = contest::RulingsOf(csv, "f.csv", kParticipants);
    Require(!refusal, "a broken row is refused");
    Require(read == expected, "the rulings read are the rows', a later one replacing an earlier");
  } catch (const contest::RulingsError& error) {
    Require(refusal.has_value(), "rows that break no rule are read");
    Require(error.message().id() == refusal->id, "the first broken row's refusal");
    Require(error.place() == "f.csv:" + std::to_string(refusal->line),
            "the refusal names the line the row begins on");
  }
}

void CheckAnyBytes(const std::string& bytes) {
  try {
    const std::vector<contest::LogRulings> read = contest::RulingsOf(bytes, "f.csv", kParticipants);
    Require(read.size() == kParticipants.size(), "rulings for each log that takes part");
    for (std::size_t log = 0; log < read.size(); ++log) {
      if (read[log].whole_log) {
        Require(contest::IsWholeLogRuling(read[log].whole_log->kind), "a whole log's ruling");
      }
      for (const auto& [line, ruling] : read[log].lines) {
        Require(line < kParticipants[log].line_numbers.size(), "a QSO line of the log");
        Require(!contest::IsWholeLogRuling(ruling.kind), "a line's ruling");
      }
    }
  } catch (const contest::RulingsError& error) {
    Require(error.place().starts_with("f.csv:"), "a refusal names its line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckAnyBytes(std::string(reinterpret_cast<const char*>(data), size));
  FuzzedDataProvider in(data, size);
  CheckWrittenRulings(in);
  return 0;
}
