#pragma once

// The temporary file a save writes beside its target before renaming it over the target is
// named ".~save." TARGET "." PROCESS "." UNIQUE: the target's file name and the id of the
// process that made it, so that the next save of that target can tell which of the files in
// the folder a killed save left behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/file_system.h"

namespace platform {

using NativeName = std::filesystem::path::string_type;

// The end that keeps two temporaries of one process apart.
enum class UniquePart {
  kSixLettersOrDigits,  // what mkostemp puts in place of XXXXXX
  kCounter,             // a decimal count, the next tried while a name is taken
};

// What the platforms' temporaries differ in, defined beside the code that makes them.
struct TemporaryNaming {
  UniquePart unique_part;
  std::size_t longest_path;  // in units of a native path, its final NUL aside
};
extern const TemporaryNaming kTemporaryNaming;

// The name of a temporary of a save of `target` into `folder` by the process `process_id`, all
// but its unique part. The target's name in it is cut, never inside a character, where the
// whole name would pass 255 units or its path the platform's longest.
NativeName TemporaryNameBeforeUniquePart(const std::filesystem::path& folder,
                                         const std::filesystem::path& target,
                                         std::uint32_t process_id);

// Removes from `folder` the temporaries that saves of `target` left when their process ended
// before the rename. Nothing else goes: no name of another form, no folder or link, and no
// temporary of a process that still runs, whose save may be going on. What cannot be listed
// or removed stays, for a later save to try again.
void RemoveTemporariesLeftBehind(FileSystem& file_system, const std::filesystem::path& folder,
                                 const std::filesystem::path& target);

}  // namespace platform
