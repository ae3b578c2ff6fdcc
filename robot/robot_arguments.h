#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "messages/catalogue.h"
#include "robot/listen_address.h"
#include "robot/utc_minute.h"

namespace robot {

// What qsotally-robot was asked to do. Texts are UTF-8; the data folder is native.
struct RobotArguments {
  std::filesystem::path data;
  ListenAddress listen{"127.0.0.1", 8080};
  // Each log's own zone: the first two characters of this column of its first QSO: line.
  std::int32_t zone_column = 8;
  std::optional<UtcMinute> deadline;  // nothing: uploads are accepted at any time
  std::optional<std::string> title;   // nothing: the pages' own name of the robot
  int uploads_per_minute = 30;        // from one address
  int cross_check_minutes = 5;        // the committee's run
  // What the program itself says; each page is in its reader's language.
  messages::Language language = messages::Language::kEnglish;
};

inline constexpr int kMostUploadsPerMinute = 100000;

// `arguments` exclude the program name and are UTF-8. Throws program_shell::UsageError.
RobotArguments ParseRobotArguments(const std::vector<std::string>& arguments);

}  // namespace robot
