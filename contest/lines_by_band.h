#pragma once

#include <cstdint>
#include <span>

#include "contest/check_participants.h"
#include "contest/page_words.h"
#include "contest/report_tables.h"

namespace contest {

// A log's QSO lines by band, before the check (every QSO line) and after it (the lines its
// checked report keeps), headed, with a row of the unchecked lines when it has any and a row
// of the totals. A checkable line's band is the check's; the bands of the band table come by
// frequency, the others after them in byte order. `lines`: the log's QSO lines as the check
// read them; the headings and labels in `words`' language.
ReportTable LinesByBand(const CheckedLogs& logs, std::uint32_t participant,
                        std::span<const QsoReading> lines, const PageWords& words);

}  // namespace contest
