#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "contest/contest_log.h"
#include "contest/standings.h"
#include "messages/catalogue.h"

namespace contest {

// Every text that the standings page and the check reports (page and text) show of their own,
// in one language: what comes from a log or a message is not here. The words the files for
// programs use (the CSV headers and status words) stay apart, in standings.h and
// cross_check.h, and are the same in every language. A language's words are given field by
// field, so that the build (-Wextra) refuses one that lacks a word.
struct PageWords {
  // The value of the pages' lang attribute.
  std::string_view language;

  // The standings page.
  std::string_view standings_title;
  std::string (*log_counts)(std::int64_t logs, std::int64_t scored, std::int64_t failed);
  // "A row on this ground has a score that differs from the claimed score.", its first words
  // on the ground meant.
  std::string_view legend_on_ground;
  std::string_view legend_rest;
  std::string_view highest_scores;
  std::string_view no_log_scored;
  std::string_view all_logs;
  std::string (*category_heading)(std::string_view category);
  std::string_view scoring_details;
  std::string_view check_details;
  // The heading of each column of the standings, in the order of kStandingsColumns.
  std::array<std::string_view, kStandingsColumns.size()> column_headings;
  // The calls the logs worked that sent no log.
  std::string_view missing_logs_heading;
  // How many calls that at least two logs worked sent no log, and how many of them are shown.
  std::string (*missing_logs_count)(std::int64_t calls, std::int64_t shown);
  std::array<std::string_view, 3> missing_log_columns;  // callsign, logs, lines
  // The link to missing-logs.csv.
  std::string_view all_missing_logs;
  std::string_view status_ok;
  std::string_view status_repeated_callsign;

  // The committee's rulings, in the order of RulingKind: a line's, and a whole log's as its
  // status.
  std::array<std::string_view, kRulingKindCount> rulings;

  // The check report of a station.
  std::string (*check_title)(std::string_view callsign);
  std::string_view back_to_standings;
  std::string_view log_file;
  std::string_view claimed_score;
  std::string_view no_claim;
  std::string_view score_before;
  std::string_view score_after;
  std::string_view not_scored;
  std::string (*not_scored_because)(std::string_view error);
  std::string_view clock_offset;
  // The minutes the check added to every time of the log, signed when not 0.
  std::string (*clock_offset_minutes)(std::int64_t minutes);
  // Each status of a checked line, in the order of CheckStatus.
  std::array<std::string_view, kCheckStatusCount> check_statuses;
  std::string_view lines_by_band;
  std::string_view band;
  std::string_view before_the_check;
  std::string_view after_the_check;
  std::string_view total;
  std::string_view lost_with_removed_lines;
  std::string_view zones;
  std::string_view clubs;
  std::string_view none_lost;
  std::string_view lost_not_known;
  std::string_view questioned_lines;
  std::string_view copied_wrong_lines;
  std::string_view none;
  // The columns of the lines' tables.
  std::string_view line;
  std::string_view status;
  std::string_view other_log;
  std::string_view other_line;
  std::string_view detail;
  std::string_view as_logged;
  std::string_view log_file_column;
  std::string_view callsign;
  // The check report's rulings: the section, the summary's row of a whole log's ruling, and
  // the columns of the lines' rulings.
  std::string_view rulings_heading;
  std::string_view log_ruling;
  std::string_view ruling;
  std::string_view reason;
  // A busted exchange: the exchange this line received, and the one its partner sent.
  std::string (*busted_exchange)(std::string_view logged, std::string_view sent);
};

extern const PageWords kEnglishPageWords;
extern const PageWords kRussianPageWords;

// The pages' and reports' words in `language`.
const PageWords& PageWordsIn(messages::Language language);

// A ruling and the reason the committee gave (UTF-8), where the reason is not empty.
std::string RulingWithReason(const PageWords& words, RulingKind ruling, std::string_view reason);

}  // namespace contest
