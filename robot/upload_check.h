#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cross_check/qso_reading.h"
#include "messages/message.h"
#include "qsotally/scoring_run.h"

namespace robot {

// Why an upload is turned away before anything of it is stored.
enum class Refusal {
  kNotText,             // bytes no log is made of (a picture, an archive): see ReadUploadText
  kNotCabrillo,         // no START-OF-LOG: first
  kNoCallsign,          // no CALLSIGN: with a word
  kCallsignNamesAPath,  // a callsign that is no callsign and could name a folder or a file
  kNoQsoLine,
};

// Why a QSO line cannot be checked against the other logs' lines.
using UncheckedReason = cross_check::UncheckedReason;

struct UncheckedLine {
  std::uint32_t line_number = 0;  // in the file as sent, from 1
  std::string line;               // as the log wrote it, UTF-8
  UncheckedReason reason{};
};

// Why the log's scoring run fails, as the contest's standings word it.
struct ScoreFailure {
  messages::Message message;
  std::optional<std::int64_t> line;  // in the file as sent, where the run stopped at a line
  // The message with its full stop, after "line N: " when it stopped at a line.
  std::string In(messages::Language language) const;
};

// What the robot read of an accepted upload: what the participant needs to see to mend a log
// before the deadline. Texts are UTF-8.
struct UploadReading {
  std::string callsign;
  std::string category;
  std::string claimed_score;   // digits, or empty
  std::int64_t qso_lines = 0;  // the QSO lines kept
  std::vector<UncheckedLine> unchecked;
  std::optional<std::int32_t> suggested_column;
  // The score the contest gives the log before any cross-check, or why its run fails.
  std::optional<qsotally::ScoreTotals> score;
  std::optional<ScoreFailure> score_failure;
};

struct UploadCheck {
  std::optional<Refusal> refusal;
  UploadReading reading;  // meaningful without a refusal
};

// Reads an upload as every tool reads a log file (its encoding told by its bytes) and scores it
// as `qsotally-contest --column auto --zone-column N` does before any cross-check, N being
// `own_zone_column`, without writing any file. Throws text::Error "Text exceeds memo capacity"
// for a text past the tools' capacity (64 MiB), far beyond any upload the robot takes.
UploadCheck CheckUpload(std::string_view bytes, std::int32_t own_zone_column);

}  // namespace robot
