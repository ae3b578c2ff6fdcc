#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "text/encoding.h"

namespace text {

// Reads a file's text, Windows-1251 whatever encoding the file is in (named, or told by its
// start as ReadingByFileStart says), up to its first byte 0 and with every lone CR and LF turned
// into CR LF. Throws Error "Cannot open file <shown_name>" when the file cannot be opened for
// reading, and "Text exceeds memo capacity" as soon as the text is sure to pass `capacity`.
std::string ReadNormalisedText(const std::filesystem::path& file, std::string_view shown_name,
                               std::size_t capacity,
                               std::optional<Encoding> encoding = std::nullopt);
// The same through another file system than this platform's, as tests make one.
std::string ReadNormalisedText(platform::FileSystem& file_system, const std::filesystem::path& file,
                               std::string_view shown_name, std::size_t capacity,
                               std::optional<Encoding> encoding);

// When a save's bytes reach the disk. kSyncEachFile: before the new file replaces the old, and
// the replacement before the save returns, so that after a crash the target holds the old
// bytes or the new ones. kSyncLater: whenever the system writes them back, for a caller that
// saves many files and then syncs them all at once with SyncFileSystem, at a fraction of the
// cost.
enum class Durability { kSyncEachFile, kSyncLater };

// Replaces the file's content with `bytes` without ever destroying what was there: the bytes
// go to a temporary file beside the target, flushed to the disk, which is then renamed over
// it, and the rename itself is flushed to the disk. On any failure the target is as before
// (or still absent) and no temporary file is left. A save killed on its way leaves its
// temporary file, named after the target and the process; the next save of the same target
// into that folder removes those of processes that have ended, and nothing else (what cannot
// be listed or removed stays, and the save goes on). Permission bits of an
// existing target are kept; a symbolic link is saved through to the file it names.
// Throws Error "Cannot create file <shown_name>" when the file cannot be created or the target
// may not be written, and "Stream write error" when the bytes cannot all be written.
void WriteFileReplacing(const std::filesystem::path& file, std::string_view shown_name,
                        std::string_view bytes, Durability durability = Durability::kSyncEachFile);

// The same for content handed over in pieces, so a large text need not be joined first:
// `write_content` passes every piece, in order, to the sink it is given.
using ByteSink = std::function<void(std::string_view)>;
void WriteFileReplacing(const std::filesystem::path& file, std::string_view shown_name,
                        const std::function<void(const ByteSink&)>& write_content,
                        Durability durability = Durability::kSyncEachFile);
// The same through another file system than this platform's, as tests make one.
void WriteFileReplacing(platform::FileSystem& file_system, const std::filesystem::path& file,
                        std::string_view shown_name,
                        const std::function<void(const ByteSink&)>& write_content,
                        Durability durability = Durability::kSyncEachFile);

// Writes back everything saved on the file system that holds `folder`, the files saved with
// Durability::kSyncLater and the folders that name them. Throws Error "Stream write error"
// when the system reports that something could not be written.
void SyncFileSystem(const std::filesystem::path& folder);

}  // namespace text
