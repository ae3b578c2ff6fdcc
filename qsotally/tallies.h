#pragma once

#include <cstdint>
#include <string_view>

#include "qsotally/coded_pane.h"

namespace qsotally {

// Every line equal to an earlier line becomes 11 blanks; first occurrences stay in place.
void BlankOutDuplicates(CodedPane& pane);

// A zone value counts when its first character sorts after the blank.
bool CountsAsZone(std::string_view zone);
// A club value counts when its first two characters both sort after the blank.
bool CountsAsClub(std::string_view club);

// The lines that count as zones.
std::int64_t CountZones(const CodedPane& zones);

// The lines that count as clubs.
std::int64_t CountClubs(const CodedPane& clubs);

// (zones + clubs) * total QSO points, exact; throws text::Error "Integer overflow" when the
// product does not fit in 64 bits.
std::int64_t TotalScore(std::int64_t zones, std::int64_t clubs, std::int64_t total_points);

}  // namespace qsotally
