#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "messages/catalogue.h"
#include "robot/upload_check.h"
#include "robot/upload_form.h"

namespace robot {

inline constexpr std::size_t kRefusalCount = 5;          // the values of Refusal
inline constexpr std::size_t kUncheckedReasonCount = 4;  // the values of UncheckedReason
inline constexpr std::size_t kFormProblemCount = 3;      // the values of FormProblem

// Every text the robot's pages show of their own, in one language: what comes from a log or a
// message is not here. Given field by field, so that the build (-Wextra) refuses a language
// that lacks a word. Texts are UTF-8; functions give page text to be escaped like the rest.
struct RobotWords {
  std::string_view language;  // the lang attribute's value
  std::string_view default_title;
  std::string_view language_switch;  // the label of the links to the pages in each language

  // The links every page has.
  std::string_view send_a_log;
  std::string_view logs_received;

  // The upload page.
  std::string_view upload_heading;
  std::string_view upload_intro;
  std::string_view file_label;
  std::string_view text_label;
  std::string_view send_button;
  std::string (*open_until)(std::string_view deadline);
  std::string_view deadline_passed;

  // The answer to an accepted log.
  std::string_view received_heading;
  std::string_view what_was_read;
  std::string_view callsign;
  std::string_view categories;
  std::string_view qso_lines_kept;
  std::string_view column_suggested;
  std::string_view no_column;
  std::string_view unchecked_heading;
  std::string_view unchecked_intro;
  std::string_view every_line_checkable;
  std::string_view line_number;
  std::string_view line_as_logged;
  std::string_view why;
  std::array<std::string_view, kUncheckedReasonCount> unchecked_reasons;
  std::string_view score_heading;
  std::string_view score_intro;
  std::string_view qso_points;
  std::string_view zones;
  std::string_view clubs;
  std::string_view total_score;
  std::string_view claimed_score;
  std::string_view no_claim;
  std::string (*not_scored_because)(std::string_view why);
  std::string_view receipt_heading;
  std::string_view receipt_intro;
  std::string_view submission_number;
  std::string_view received_at;
  std::string_view size;
  std::string (*bytes)(std::int64_t count);
  std::string_view sha256;

  // A refused upload: the heading, why, and that nothing was kept.
  std::string_view refused_heading;
  std::array<std::string_view, kRefusalCount> refusals;
  std::array<std::string_view, kFormProblemCount> form_problems;
  std::string_view request_too_large;
  std::string (*too_many_uploads)(std::int64_t per_minute, std::int64_t seconds);
  std::string_view nothing_kept;
  std::string_view not_kept_fault;  // the disk failed us, not the log

  // Any other page that does not exist or failed.
  std::string_view not_found_heading;
  std::string_view not_found;
  std::string_view error_heading;

  // The public list of logs.
  std::string_view logs_heading;
  std::string (*logs_count)(std::int64_t logs);
  std::string_view no_logs;
  std::string_view latest_at;
};

extern const RobotWords kEnglishRobotWords;
extern const RobotWords kRussianRobotWords;

const RobotWords& RobotWordsIn(messages::Language language);

}  // namespace robot
