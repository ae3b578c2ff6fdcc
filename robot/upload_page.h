#pragma once

#include <optional>
#include <string>

#include "robot/page_frame.h"
#include "robot/utc_minute.h"

namespace robot {

// The page a participant sends a log from: a file field `log` and a text field `text`, sent
// as multipart/form-data to /upload. With a deadline it says until when, or that it passed
// and offers no form.
std::string UploadPage(const PageFrame& frame, std::optional<UtcMinute> deadline, bool passed);

}  // namespace robot
