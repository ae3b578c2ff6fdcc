#pragma once

#include <string>

#include "messages/catalogue.h"
#include "robot/page_frame.h"
#include "robot/submission_store.h"
#include "robot/upload_check.h"

namespace robot {

// The answer to an accepted log: what was read, the QSO lines the cross-check cannot read,
// the score before the cross-check beside the claimed one, and the receipt of what was kept.
std::string AnswerPage(const PageFrame& frame, messages::Language language,
                       const UploadReading& reading, const Submission& receipt);

}  // namespace robot
