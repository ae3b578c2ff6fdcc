#include "qsotally/contest/log_scoring.h"

#include <optional>
#include <utility>
#include <variant>

#include "logprep/report_formatting.h"
#include "qsotally/answered_run.h"
#include "qsotally/column_picker.h"
#include "qsotally/contest/log_header.h"
#include "text/cabrillo.h"
#include "text/conventions.h"
#include "text/cp1251.h"
#include "text/errors.h"
#include "text/path_text.h"
#include "text/text_file.h"

namespace qsotally {
namespace {

// A Cabrillo log becomes what the formatter's Begin makes of it; any other file is already a
// formatted report, as qsotally-batch takes it.
std::string PreparedReport(std::string loaded) {
  if (!text::IsCabrilloLog(loaded)) return loaded;
  return logprep::FormatReport(std::move(loaded)).text;
}

// The own-zone answer: the one given, or the first two characters of the column of the
// report's first line that is not empty (for a Cabrillo log, its first QSO line).
std::string OwnZoneAnswer(const text::LineDocument& report,
                          const std::variant<std::string, OwnZoneColumn>& own_zone) {
  if (const auto* given = std::get_if<std::string>(&own_zone)) return *given;
  const std::int32_t column = std::get<OwnZoneColumn>(own_zone).column;
  for (int i = 0; i < report.LineCount(); ++i) {
    const std::string_view line = report.LineView(i);
    if (!line.empty()) return PickColumn(line, ' ', column).substr(0, 2);
  }
  return "";
}

ContestLog::Scored Score(std::string loaded, const std::string& callsign,
                         const ContestArguments& arguments, const std::filesystem::path& folder) {
  CalculatorState state;
  state.report.SetText(PreparedReport(std::move(loaded)));
  const GivenAnswers answers{ColumnAnswer(state.report, arguments.column), callsign,
                             OwnZoneAnswer(state.report, arguments.own_zone)};
  ContestLog::Scored scored;
  scored.totals = RunAnswered(
      state, answers, ResultFolder(folder, UnsafeNames::kMadeSafe, text::Durability::kSyncLater));
  scored.qso_lines = state.report.LineCount() - 1;  // all but the summary line
  return scored;
}

}  // namespace

ContestLog ScoreLog(const std::filesystem::path& file, const ContestArguments& arguments,
                    const FolderClaim& claim_folder) {
  ContestLog log;
  log.log_file = text::PathToUtf8(file);
  std::optional<std::string> loaded;
  try {
    loaded = text::ReadNormalisedText(file, log.log_file, text::LineDocument::kCapacity,
                                      arguments.encoding);
  } catch (const text::Error& error) {
    log.error = text::WithFullStop(error.what());
  }
  const LogHeader header = loaded ? ReadLogHeader(*loaded) : LogHeader{};
  log.callsign =
      header.callsign.empty() ? text::Utf8ToCp1251(text::PathToUtf8(file.stem())) : header.callsign;
  log.category = header.category;
  log.claimed_score = header.claimed_score;
  log.folder = claim_folder(log.callsign);
  if (!loaded) return log;
  try {
    log.scored = Score(std::move(*loaded), log.callsign, arguments,
                       arguments.out / text::Utf8ToPath(log.folder));
  } catch (const text::Error& error) {
    log.error = text::WithFullStop(error.what());
  }
  return log;
}

}  // namespace qsotally
