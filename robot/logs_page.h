#pragma once

#include <string>
#include <vector>

#include "robot/page_frame.h"
#include "robot/submission_store.h"

namespace robot {

// The public list of logs received: each callsign's latest submission with its categories,
// QSO lines and time, and no score, which is the committee's to publish.
std::string LogsPage(const PageFrame& frame, const std::vector<Submission>& latest);

}  // namespace robot
