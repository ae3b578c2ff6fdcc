#pragma once

#include <span>
#include <string>

#include "contest/contest_log.h"

namespace contest {

// missing-logs.csv (csv_fields.h): a row per call the logs worked that sent no log, in the
// order the check gives them (most logs first), so that the committee knows whom to ask for a
// check log first. Callsigns are converted to UTF-8 and guarded against formulas.
std::string MissingLogsCsv(std::span<const MissingLog> missing_logs);

}  // namespace contest
