#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/byte_source.h"

namespace platform {

// A file open for reading, and how many bytes it held when it was opened.
struct OpenedFile {
  std::unique_ptr<ByteSource> bytes;
  std::uint64_t size = 0;
};

// A new file being written; closed when it goes, if it was not closed before.
class NewFile {
 public:
  virtual ~NewFile() = default;
  virtual const std::filesystem::path& path() const = 0;
  // Each gives false when the bytes did not all arrive.
  virtual bool Write(std::string_view bytes) = 0;
  virtual bool Flush() = 0;  // everything written reaches the disk
  virtual bool Close() = 0;
};

// What stands where a file is to be saved.
enum class SaveTarget {
  kAbsent,
  kReplaceable,
  // A folder, a read-only file (read-only even for a superuser who could write it), or
  // anything that cannot be told: a save must leave it alone.
  kRefused,
};

// Who may read a new file.
enum class Readers {
  kAsUsual,    // whom the system lets read a new file (on POSIX, 0666 less the umask)
  kOwnerOnly,  // its owner alone (on POSIX, 0600): for a secret
};

// The file operations the core needs, behind one seam: each platform implements them once,
// and tests stand in one that records or fails.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // An existing file (not a folder) opened for reading; nothing when it cannot be.
  virtual std::optional<OpenedFile> OpenForReading(const std::filesystem::path& file) = 0;
  // The names of what a folder holds, "." and ".." aside, in the order the system gives them.
  // When the folder cannot be read to its end, `error` says why and no names are given.
  virtual std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder,
                                                        std::error_code& error) = 0;

  // The file a path finally names: a symbolic link leads to its target (on POSIX; Windows
  // keeps links for administrators, and a save there replaces the name it is given).
  virtual std::filesystem::path Resolve(const std::filesystem::path& file) = 0;
  virtual SaveTarget Examine(const std::filesystem::path& file) = 0;
  // A new, empty file in `folder` under a name of its own, with the permission bits (and,
  // where allowed, the owner) of `replacing` when that exists, on Windows its hidden, system
  // and archive attributes, and the defaults otherwise; nothing when it cannot be made.
  virtual std::unique_ptr<NewFile> CreateTemporary(const std::filesystem::path& folder,
                                                   const std::filesystem::path& replacing) = 0;
  // A new, empty file under exactly this name; nothing when anything already has the name
  // (even a dangling link) or the file cannot be made. For what must never be overwritten.
  // (On Windows the file takes its folder's access rights whatever `readers` says.)
  virtual std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& file,
                                             Readers readers) = 0;
  // Puts `from` in the place of `to` in one step: a reader sees the old file or the new one.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Makes the renames done in `folder` survive a crash.
  virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
  // Writes back everything written on the file system that holds `folder`: the files and the
  // folders that name them. (Windows, where only an administrator may flush a volume, flushes
  // each new file as it closes it instead.)
  virtual bool SyncFileSystemOf(const std::filesystem::path& folder) = 0;
  virtual void Remove(const std::filesystem::path& file) = 0;
  // Whether `file` is a file itself: not a folder, a link or anything else.
  virtual bool IsPlainFile(const std::filesystem::path& file) = 0;
  // Whether no process of this id runs any more; false while one does, and when that cannot
  // be told.
  virtual bool ProcessHasEnded(std::uint32_t process_id) = 0;

  // The user's home folder: $HOME on POSIX, the user's profile on Windows.
  virtual std::filesystem::path HomeFolder() = 0;
};

// The home folder as its user writes it at the start of a path: "~" on POSIX, "%USERPROFILE%"
// on Windows.
std::string_view HomeFolderAsWritten();

// This platform's file system.
FileSystem& NativeFileSystem();

// Every byte of a small file, read whole through `file_system`; nothing when the file cannot
// be opened or read to its end.
std::optional<std::string> ReadWholeFile(FileSystem& file_system,
                                         const std::filesystem::path& file);

}  // namespace platform
