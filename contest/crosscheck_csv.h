#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "contest/check_participants.h"

namespace contest {

// crosscheck.csv (csv_fields.h): a row per QSO line of every log that takes part in the
// check, in log order, then line order, every text cell guarded against formulas. With the
// committee's rulings, a last column `ruling` holds each line's (RulingText).
class CrossCheckCsv {
 public:
  // Makes each log's file cell once: a row names two logs, and a contest has millions of rows.
  explicit CrossCheckCsv(const CheckedLogs& logs);

  // The byte order mark and the header.
  std::string Start() const;
  // The rows of one log that takes part, its QSO lines read as the check read them.
  std::string RowsOf(std::uint32_t participant, std::span<const QsoReading> lines) const;

 private:
  const CheckedLogs& logs_;
  std::vector<std::string> log_file_cells_;  // per participant, with the comma after it
};

}  // namespace contest
