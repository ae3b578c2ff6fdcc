#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/message.h"

namespace contest {

struct Participant;

// The committee's rulings file (--rulings FILE): RFC 4180, UTF-8 with or without a byte order
// mark, header callsign,line,ruling,reason. Each row names a log that takes part in the check
// by its callsign (without ASCII case), one of its QSO lines by its number in the log file
// (empty for the whole log), the ruling and a free reason.

enum class RulingKind : std::uint8_t {
  kAccept,      // the line scores whatever its status
  kRemove,      // the line leaves the checked report whatever its status
  kDisqualify,  // the whole log: still checked against the others, but ranked nowhere
  kCheckLog,    // the same, for a log sent only to help the check
};
inline constexpr std::size_t kRulingKindCount = 4;

// What the file writes: "accept", "remove", "disqualify" or "check log".
std::string_view RulingWord(RulingKind kind);
// What the standings and crosscheck.csv say of it: "accept", "remove", "disqualified" or
// "check log".
std::string_view RulingStatusWord(RulingKind kind);
// Whether the ruling is on a whole log, which has no line, rather than on one of its lines.
bool IsWholeLogRuling(RulingKind kind);

struct Ruling {
  RulingKind kind = RulingKind::kAccept;
  std::string reason;  // UTF-8, as the file holds it
  friend bool operator==(const Ruling&, const Ruling&) = default;
};

// The rulings on one log that takes part: the later row for a line or for the log stands.
struct LogRulings {
  std::optional<Ruling> whole_log;
  // By the line's place among the log's QSO lines (LinePlace::line), from 0.
  std::map<std::uint32_t, Ruling> lines;
  friend bool operator==(const LogRulings&, const LogRulings&) = default;
};

// How the files and reports write a ruling: its status word, then ": " and the reason when it
// has one ("remove: duplicate contact").
std::string RulingText(const Ruling& ruling);

// A rulings file that cannot be used. message() says what is wrong, place() where: "FILE:N"
// (N the file's line, the header being line 1), or "FILE" when it cannot be opened.
class RulingsError : public messages::MessageError {
 public:
  RulingsError(messages::Message message, std::string place);
  const std::string& place() const noexcept { return *place_; }

 private:
  std::shared_ptr<const std::string> place_;  // shared: copying the exception cannot throw
};

// The rulings of each log that takes part, indexed as `participants`, read from the bytes of
// a rulings file named `file_name` (UTF-8, for the messages). Throws RulingsError at the first
// line that breaks a rule: bytes that are not UTF-8, a quoted field not closed or a stray
// quotation mark, a header other than callsign,line,ruling,reason, a row of other than four
// fields, a callsign of no log that takes part, a line that is none of that log's QSO lines,
// a ruling that is none of the four words (in any ASCII case), a line given with a whole-log
// ruling or none with a line's. A row whose fields are all empty is skipped.
std::vector<LogRulings> RulingsOf(std::string_view bytes, std::string_view file_name,
                                  const std::vector<Participant>& participants);

// The same from the file; RulingsError "FILE: cannot open the file" when it cannot be read.
std::vector<LogRulings> ReadRulings(const std::filesystem::path& file,
                                    const std::vector<Participant>& participants);

}  // namespace contest
