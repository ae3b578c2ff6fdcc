/*
 * Turns the CSV text of a rulings file into one LogRulings per participant, at that participant's
 * index. ReadRulings loads the bytes and hands them to RulingsOf, which runs a RulingsReader over
 * them: encoding, quoting and the header are settled first, then each row is resolved to a log, a
 * ruling and, for a line ruling, a QSO line. The first failure throws a RulingsError with its
 * place, so no partial result reaches the caller. The word tables are indexed by RulingKind and
 * serve both the parsing and the texts that reports show.
 */
#include "contest/rulings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "contest/check_participants.h"
#include "contest/csv_fields.h"
#include "cross_check/qso_reading.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "text/ascii_case.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace contest {
namespace {

using messages::Id;
using messages::Message;

// In the order of RulingKind.
constexpr std::array<std::string_view, kRulingKindCount> kRulingWords = {"accept", "remove",
                                                                         "disqualify", "check log"};
// Differs from kRulingWords at kDisqualify alone. Both tables must keep the enum's order, since a
// kind is cast straight to an index.
constexpr std::array<std::string_view, kRulingKindCount> kRulingStatusWords = {
    "accept", "remove", "disqualified", "check log"};

constexpr std::array<std::string_view, 4> kHeader = {"callsign", "line", "ruling", "reason"};

// The line of the first bytes that are not UTF-8; nothing when all are.
std::optional<std::size_t> FirstLineNotUtf8(std::string_view bytes) {
  // For the bytes "a", newline, "b", 0xFF the count moves to 2 at the newline, and the invalid
  // byte then returns 2.
  std::size_t line = 1;
  for (std::size_t at = 0; at < bytes.size();) {
    bool complete = true;
    const text::Utf8Sequence sequence = text::NextUtf8Sequence(bytes.substr(at), complete);
    if (!sequence.Valid()) return line;
    if (bytes[at] == '\n') ++line;
    at += sequence.length;
  }
  return std::nullopt;
}

// True also for a row with no fields. Read asks this before ReadRow counts the fields, so a row of
// nothing but commas is skipped whatever their number.
bool IsEmptyRow(const CsvRow& row) {
  return std::all_of(row.fields.begin(), row.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

// Reads the rows of one file, each against the logs that take part.
class RulingsReader {
 public:
  // rulings_ starts with an empty entry for each participant, so a log that no row names still has
  // its place in the result. The file name and the participants are borrowed and must outlive the
  // reader.
  RulingsReader(std::string_view file_name, const std::vector<Participant>& participants)
      : file_name_(file_name), participants_(participants), rulings_(participants.size()) {
    for (std::uint32_t i = 0; i < participants.size(); ++i) {
      participant_of_call_.emplace(text::AsciiUpperCase(participants[i].callsign), i);
    }
  }

  // Moves rulings_ out at the end, so a reader serves for one call. The byte order mark goes
  // first, or it would stay attached to "callsign" and the header would not match.
  std::vector<LogRulings> Read(std::string_view csv) {
    if (csv.starts_with(kUtf8ByteOrderMark)) csv.remove_prefix(kUtf8ByteOrderMark.size());
    if (const std::optional<std::size_t> line = FirstLineNotUtf8(csv)) {
      throw Failure(*line, Message::Of<Id::kRulingsNotUtf8>());
    }
    const CsvReading reading = ReadCsv(csv);
    if (reading.fault) {
      throw Failure(reading.fault->line, reading.fault->kind == CsvFault::Kind::kUnclosedQuote
                                             ? Message::Of<Id::kRulingsUnclosedQuote>()
                                             : Message::Of<Id::kRulingsStrayQuote>());
    }
    // The test for no rows must come before rows[0] is touched. Passing both ends to std::equal
    // compares the lengths too, so a missing or extra column fails, as does a different case.
    if (reading.rows.empty() ||
        !std::equal(reading.rows[0].fields.begin(), reading.rows[0].fields.end(), kHeader.begin(),
                    kHeader.end())) {
      throw Failure(1, Message::Of<Id::kRulingsHeader>());
    }
    for (std::size_t i = 1; i < reading.rows.size(); ++i) {
      if (!IsEmptyRow(reading.rows[i])) ReadRow(reading.rows[i]);
    }
    return std::move(rulings_);
  }

 private:
  RulingsError Failure(std::size_t line, Message message) const {
    return RulingsError(std::move(message), std::string(file_name_) + ":" + std::to_string(line));
  }

  void ReadRow(const CsvRow& row) {
    // Must come before the fields are indexed: 0 to 3 exist only once the count is known to be
    // four.
    if (row.fields.size() != kHeader.size()) {
      throw Failure(row.line,
                    Message::Of<Id::kRulingsFieldCount>(std::to_string(row.fields.size())));
    }
    const std::string& callsign = row.fields[0];
    const std::string& line = row.fields[1];
    const std::uint32_t participant = ParticipantOf(callsign, row.line);
    Ruling ruling{KindOf(row.fields[2], row.line), row.fields[3]};
    // Taken from the table rather than the row, so a file's "REMOVE" appears in a message as
    // "remove".
    const std::string_view word = kRulingWords[static_cast<std::size_t>(ruling.kind)];
    if (IsWholeLogRuling(ruling.kind)) {
      if (!line.empty())
        throw Failure(row.line, Message::Of<Id::kRulingsLineWithWholeLogRuling>(word));
      rulings_[participant].whole_log = std::move(ruling);
      return;
    }
    if (line.empty()) throw Failure(row.line, Message::Of<Id::kRulingsNoLineWithLineRuling>(word));
    rulings_[participant].lines[QsoLineOf(participant, line, row.line)] = std::move(ruling);
  }

  // The log whose callsign is `callsign` (UTF-8) without ASCII case.
  std::uint32_t ParticipantOf(const std::string& callsign, std::size_t row_line) const {
    // The map's keys are Windows-1251 while the row is UTF-8. Converting back and comparing
    // exposes a lossy conversion, whose result might otherwise equal some other log's callsign.
    const std::string cp1251 = text::Utf8ToCp1251(callsign);
    // A character Windows-1251 cannot hold is in no log's callsign.
    const auto found = text::Cp1251ToUtf8(cp1251) == callsign
                           ? participant_of_call_.find(text::AsciiUpperCase(cp1251))
                           : participant_of_call_.end();
    if (found == participant_of_call_.end()) {
      throw Failure(row_line, Message::Of<Id::kRulingsNoSuchLog>(callsign));
    }
    return found->second;
  }

  // The index of the matching word is itself the enum value: "Disqualify" matches at index 2,
  // which is kDisqualify.
  RulingKind KindOf(const std::string& word, std::size_t row_line) const {
    for (std::size_t kind = 0; kind < kRulingKindCount; ++kind) {
      if (text::EqualWithoutAsciiCase(word, kRulingWords[kind])) return RulingKind(kind);
    }
    throw Failure(row_line, Message::Of<Id::kRulingsUnknownRuling>(word));
  }

  // The place among the log's QSO lines of the line numbered `line` in its file.
  std::uint32_t QsoLineOf(std::uint32_t participant, const std::string& line,
                          std::size_t row_line) const {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    // The lookup runs before the parse is judged, so its result counts only if the test below also
    // finds no error and no characters left over. "12a" parses as 12 but stops at the "a" and is
    // refused; an empty or overflowing number sets an error.
    const std::optional<std::uint32_t> qso_line =
        participants_[participant].line_numbers.QsoLineNumbered(number);
    if (error != std::errc() || end != line.data() + line.size() || !qso_line) {
      throw Failure(row_line, Message::Of<Id::kRulingsNoSuchLine>(
                                  line, text::Cp1251ToUtf8(participants_[participant].callsign)));
    }
    return *qso_line;
  }

  std::string_view file_name_;
  const std::vector<Participant>& participants_;
  std::unordered_map<std::string, std::uint32_t> participant_of_call_;  // ASCII upper case
  std::vector<LogRulings> rulings_;
};

}  // namespace

std::string_view RulingWord(RulingKind kind) {
  return kRulingWords[static_cast<std::size_t>(kind)];
}

std::string_view RulingStatusWord(RulingKind kind) {
  return kRulingStatusWords[static_cast<std::size_t>(kind)];
}

bool IsWholeLogRuling(RulingKind kind) {
  return kind == RulingKind::kDisqualify || kind == RulingKind::kCheckLog;
}

// A disqualification with the reason "late log" gives "disqualified: late log"; without a reason
// the colon is left out too.
std::string RulingText(const Ruling& ruling) {
  std::string text(RulingStatusWord(ruling.kind));
  if (!ruling.reason.empty()) text.append(": ").append(ruling.reason);
  return text;
}

RulingsError::RulingsError(messages::Message message, std::string place)
    : messages::MessageError(std::move(message)),
      place_(std::make_shared<const std::string>(std::move(place))) {}

std::vector<LogRulings> RulingsOf(std::string_view bytes, std::string_view file_name,
                                  const std::vector<Participant>& participants) {
  return RulingsReader(file_name, participants).Read(bytes);
}

// The path is converted to UTF-8 once, for use as the place when the file cannot be read and as
// the prefix of "FILE:N" otherwise.
std::vector<LogRulings> ReadRulings(const std::filesystem::path& file,
                                    const std::vector<Participant>& participants) {
  const std::string file_name = platform::PathToUtf8(file);
  const std::optional<std::string> bytes =
      platform::ReadWholeFile(platform::NativeFileSystem(), file);
  if (!bytes) throw RulingsError(Message::Of<Id::kRulingsCannotOpen>(), file_name);
  return RulingsOf(*bytes, file_name, participants);
}

}  // namespace contest
