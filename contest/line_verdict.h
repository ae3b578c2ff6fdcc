#pragma once

#include <string>

#include "contest/check_participants.h"

namespace contest {

// What crosscheck.csv and the check reports say of one QSO line after the check, UTF-8.
struct LineVerdict {
  std::string log_file;
  std::string line;  // its number in its log, from 1
  std::string status;
  std::string other_log;  // the partner's log file and line; empty when there is none
  std::string other_line;
  // A busted call: the callsign of the log that holds the partner. A busted exchange:
  // "logged X, sent Y", this line's received exchange and the partner's sent one.
  std::string detail;
};

LineVerdict VerdictOf(const CheckedLogs& logs, LinePlace place);

// The verdict's detail of a line with a partner, in Windows-1251, into `detail`.
void DetailOf(const CheckedLogs& logs, LinePlace place, LinePlace partner, std::string& detail);

}  // namespace contest
