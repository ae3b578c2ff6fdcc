#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "contest/contest_arguments.h"
#include "contest/contest_log.h"

namespace contest {

// Gives the folder (native, inside the standings folder) of the log with this callsign.
using FolderClaim = std::function<std::string(std::string_view callsign)>;

// Scores one log of the contest on its own and writes its four result files into its folder,
// which it claims once it knows its callsign (also when it cannot be read). The files are
// saved with text::Durability::kSyncLater. A failure is kept in the result, never thrown.
ContestLog ScoreLog(const std::filesystem::path& file, const ContestArguments& arguments,
                    const FolderClaim& claim_folder);

}  // namespace contest
