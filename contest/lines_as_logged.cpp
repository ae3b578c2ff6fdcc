/*
 * Walks a loaded log beside the rising line numbers of its QSO lines and converts only the lines
 * asked for. The result has an entry for each QSO line, so the indexes match those of the check.
 */
#include "contest/lines_as_logged.h"

#include "text/cp1251.h"
#include "text/line_walk.h"

namespace contest {

std::vector<std::string> QsoLinesAsLogged(std::string_view loaded,
                                          const std::vector<std::uint32_t>& line_numbers,
                                          const std::function<bool(std::uint32_t)>& wanted) {
  std::vector<std::string> as_logged(line_numbers.size());
  std::uint32_t number = 1;
  std::uint32_t qso_line = 0;
  text::WalkLines(loaded, [&](std::string_view line, bool) {
    // Also keeps the next test from reading past the last number, as in a log with no QSO lines.
    if (qso_line == line_numbers.size()) return false;
    if (number++ != line_numbers[qso_line]) return true;
    if (wanted(qso_line)) as_logged[qso_line] = text::Cp1251ToUtf8(line);
    ++qso_line;
    return true;
  });
  return as_logged;
}

std::vector<std::string> QuestionedLinesAsLogged(std::string_view loaded, const CheckedLogs& logs,
                                                 std::uint32_t participant) {
  return QsoLinesAsLogged(loaded, logs.participants[participant].line_numbers.All(),
                          [&](std::uint32_t qso_line) {
                            return logs.check.Status({participant, qso_line}) != CheckStatus::kOk;
                          });
}

}  // namespace contest
