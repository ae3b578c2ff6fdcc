#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "messages/catalogue.h"

namespace robot {

// Every text the committee's login form and page show of their own, in one language, given
// field by field so that the build (-Wextra) refuses a language that lacks a word. UTF-8;
// functions give page text to be escaped like the rest.
struct CommitteeWords {
  // The login form.
  std::string_view login_heading;
  std::string_view login_intro;
  std::string_view token_label;
  std::string_view login_button;
  std::string_view wrong_token;

  // The committee's page: the contest run.
  std::string_view committee_heading;
  std::string_view run_heading;
  std::string_view run_intro;
  std::string_view run_button;
  std::string_view never_run;
  std::string (*running_since)(std::string_view started);
  std::string (*finished_at)(std::string_view ended, std::int64_t scored, std::int64_t failed);
  std::string (*failed_at)(std::string_view ended, std::string_view error);
  std::string_view already_running;
  std::string_view standings_link;

  // The committee's page: every submission.
  std::string_view submissions_heading;
  std::string (*submissions_count)(std::int64_t submissions);
  std::string_view no_submissions;
  // The columns: number, time, callsign, categories, size, SHA-256, QSO lines, score, address,
  // and the download.
  std::array<std::string_view, 10> submission_columns;
  std::string_view download;
  std::string_view not_scored;
};

extern const CommitteeWords kEnglishCommitteeWords;
extern const CommitteeWords kRussianCommitteeWords;

const CommitteeWords& CommitteeWordsIn(messages::Language language);

}  // namespace robot
