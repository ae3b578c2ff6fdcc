#include "robot/upload_check.h"

#include <utility>

#include "contest/contest_arguments.h"
#include "contest/lines_as_logged.h"
#include "contest/log_header.h"
#include "contest/log_scoring.h"
#include "contest/score_before_check.h"
#include "robot/callsign_rule.h"
#include "robot/upload_text.h"
#include "text/cabrillo.h"
#include "text/cp1251.h"
#include "text/errors.h"
#include "text/line_walk.h"

namespace robot {
namespace {

UploadCheck Refused(Refusal refusal) { return {refusal, {}}; }

// The lines of the formatted report the check would not read, each at its number in the log
// and as the log wrote it. The report's lines are the log's QSO lines, one for one.
std::vector<UncheckedLine> UncheckedLines(std::string_view loaded, std::string_view report,
                                          const std::vector<std::uint32_t>& line_numbers) {
  std::vector<std::optional<UncheckedReason>> reasons;
  reasons.reserve(line_numbers.size());
  text::WalkLines(report, [&](std::string_view line, bool) {
    reasons.push_back(cross_check::WhyUnchecked(line));
    return true;
  });
  const std::vector<std::string> as_logged = contest::QsoLinesAsLogged(
      loaded, line_numbers, [&](std::uint32_t qso_line) { return reasons[qso_line].has_value(); });
  std::vector<UncheckedLine> unchecked;
  for (std::uint32_t qso_line = 0; qso_line < reasons.size(); ++qso_line) {
    if (!reasons[qso_line]) continue;
    unchecked.push_back({line_numbers[qso_line], as_logged[qso_line], *reasons[qso_line]});
  }
  return unchecked;
}

// The contest's score before the check, with the suggested column and the own zone read from
// the log's first QSO line; or why that run fails, at the log's own line.
void Score(const contest::PreparedReport& report, const std::string& callsign,
           std::int32_t own_zone_column, const std::vector<std::uint32_t>& line_numbers,
           UploadReading& reading) {
  contest::ContestArguments arguments;
  arguments.own_zone = contest::OwnZoneColumn{own_zone_column};
  try {
    const qsotally::ScoringAnswers answers = contest::AnswersFor(report, callsign, arguments);
    reading.score = contest::ScoreBeforeCheck(report.text, answers);
  } catch (const text::Error& error) {
    reading.score_failure =
        ScoreFailure{error.message(), contest::FailureLine(error, [&] { return line_numbers; })};
  }
}

}  // namespace

std::string ScoreFailure::In(messages::Language language) const {
  return contest::FailureText(message, line, language);
}

UploadCheck CheckUpload(std::string_view bytes, std::int32_t own_zone_column) {
  const std::optional<std::string> loaded = ReadUploadText(bytes);
  if (!loaded) return Refused(Refusal::kNotText);
  if (!text::IsCabrilloLog(*loaded)) return Refused(Refusal::kNotCabrillo);
  const contest::LogHeader header = contest::ReadLogHeader(*loaded);
  if (header.callsign.empty()) return Refused(Refusal::kNoCallsign);
  if (!IsAcceptedCallsign(header.callsign)) return Refused(Refusal::kCallsignNamesAPath);
  const std::vector<std::uint32_t> line_numbers = contest::QsoLineNumbers(*loaded);
  if (line_numbers.empty()) return Refused(Refusal::kNoQsoLine);

  UploadCheck check;
  UploadReading& reading = check.reading;
  reading.callsign = header.callsign;  // ASCII, as the callsign rule holds it
  reading.category = text::Cp1251ToUtf8(header.category);
  reading.claimed_score = header.claimed_score;
  reading.qso_lines = std::int64_t(line_numbers.size());
  const contest::PreparedReport report = contest::PrepareReport(*loaded);
  reading.unchecked = UncheckedLines(*loaded, report.text, line_numbers);
  reading.suggested_column = report.column_votes.Suggested();
  Score(report, header.callsign, own_zone_column, line_numbers, reading);
  return check;
}

}  // namespace robot
