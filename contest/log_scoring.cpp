#include "contest/log_scoring.h"

#include <optional>
#include <utility>
#include <variant>

#include "contest/log_header.h"
#include "formatting/report_formatting.h"
#include "platform/path_text.h"
#include "program_shell/conventions.h"
#include "qsotally/column_picker.h"
#include "qsotally/column_suggestion.h"
#include "qsotally/scoring_run.h"
#include "text/cabrillo.h"
#include "text/cp1251.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace contest {
namespace {

// A Cabrillo log becomes what the formatter's Begin makes of it; any other file is already a
// formatted report, as qsotally-batch takes it.
std::string PreparedReport(std::string loaded) {
  if (!text::IsCabrilloLog(loaded)) return loaded;
  return formatting::FormatReport(std::move(loaded)).text;
}

// The own-zone answer: the one given, or the first two characters of the column of the
// report's first line that is not empty (for a Cabrillo log, its first QSO line).
std::string OwnZoneAnswer(const text::LineDocument& report,
                          const std::variant<std::string, OwnZoneColumn>& own_zone) {
  if (const auto* given = std::get_if<std::string>(&own_zone)) return *given;
  const std::int32_t column = std::get<OwnZoneColumn>(own_zone).column;
  for (int i = 0; i < report.LineCount(); ++i) {
    const std::string_view line = report.LineView(i);
    if (!line.empty()) return qsotally::PickColumn(line, ' ', column).substr(0, 2);
  }
  return "";
}

ContestLog::Scored Score(std::string loaded, const std::string& callsign,
                         const ContestArguments& arguments, const std::filesystem::path& folder) {
  qsotally::CalculatorState state;
  state.report.SetText(PreparedReport(std::move(loaded)));
  const qsotally::ScoringAnswers answers{qsotally::ColumnAnswer(state.report, arguments.column),
                                         callsign, OwnZoneAnswer(state.report, arguments.own_zone)};
  ContestLog::Scored scored;
  scored.totals =
      qsotally::ScoreAnswered(state, answers,
                              qsotally::ResultFolder(folder, qsotally::UnsafeNames::kMadeSafe,
                                                     text::Durability::kSyncLater));
  scored.qso_lines = state.report.LineCount() - 1;  // all but the summary line
  return scored;
}

}  // namespace

ContestLog ScoreLog(const std::filesystem::path& file, const ContestArguments& arguments,
                    const FolderClaim& claim_folder) {
  ContestLog log;
  log.log_file = platform::PathToUtf8(file);
  std::optional<std::string> loaded;
  try {
    loaded = text::ReadNormalisedText(file, log.log_file, text::LineDocument::kCapacity,
                                      arguments.encoding);
  } catch (const text::Error& error) {
    log.error = program_shell::WithFullStop(error.what());
  }
  const LogHeader header = loaded ? ReadLogHeader(*loaded) : LogHeader{};
  log.callsign = header.callsign.empty() ? text::Utf8ToCp1251(platform::PathToUtf8(file.stem()))
                                         : header.callsign;
  log.category = header.category;
  log.claimed_score = header.claimed_score;
  log.folder = claim_folder(log.callsign);
  if (!loaded) return log;
  try {
    log.scored = Score(std::move(*loaded), log.callsign, arguments,
                       arguments.out / platform::Utf8ToPath(log.folder));
  } catch (const text::Error& error) {
    log.error = program_shell::WithFullStop(error.what());
  }
  return log;
}

}  // namespace contest
