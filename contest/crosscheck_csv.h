#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "contest/check_participants.h"

namespace contest {

// crosscheck.csv (csv_fields.h): a row per QSO line of every log that takes part in the
// check, in log order, then line order, every text cell guarded against formulas. With the
// committee's rulings, a last column `ruling` holds each line's (RulingText).

// The byte order mark and the header.
std::string CrossCheckCsvStart(const CheckedLogs& logs);

// The rows of one log that takes part, its QSO lines read as the check read them.
std::string CrossCheckCsvRows(const CheckedLogs& logs, std::uint32_t participant,
                              std::span<const QsoReading> lines);

}  // namespace contest
