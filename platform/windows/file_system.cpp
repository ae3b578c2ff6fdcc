// The file system of Windows. Paths stay in UTF-16 from the caller to the system, so that a
// report in a folder named in Cyrillic or Chinese opens whatever the ANSI code page.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"
#include "platform/save_temporaries.h"

namespace platform {

// Without the long-path opt-in, the file functions take no path longer than MAX_PATH.
const TemporaryNaming kTemporaryNaming{UniquePart::kCounter, MAX_PATH - 1};

namespace {

// Closes the handle when the scope ends, whatever way it ends.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }
  // Closes now and tells whether the close succeeded, which for a written file is part of
  // whether the bytes arrived.
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// ReadFile and WriteFile take at most a DWORD of bytes at a time.
constexpr std::size_t kMostPerCall = DWORD{1} << 30;

class HandleBytes : public ByteSource {
 public:
  explicit HandleBytes(HANDLE handle) : handle_(handle) {}

  std::size_t Read(std::span<char> buffer) override {
    DWORD got = 0;
    const auto wanted = static_cast<DWORD>(std::min(buffer.size(), kMostPerCall));
    if (::ReadFile(handle_.get(), buffer.data(), wanted, &got, nullptr)) return got;
    // The writer of a pipe has closed its end: the end of the bytes, not a failure.
    if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
    throw ReadFailure("read failed");
  }
  bool CanSeek() const override { return ::GetFileType(handle_.get()) == FILE_TYPE_DISK; }
  void SeekTo(std::uint64_t offset) override {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(handle_.get(), position, nullptr, FILE_BEGIN)) {
      throw ReadFailure("seek failed");
    }
  }

 private:
  FileHandle handle_;
};

class HandleFile : public NewFile {
 public:
  HandleFile(HANDLE handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}

  const std::filesystem::path& path() const override { return path_; }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD written = 0;
      const auto size = static_cast<DWORD>(std::min(bytes.size(), kMostPerCall));
      if (!::WriteFile(handle_.get(), bytes.data(), size, &written, nullptr) || written == 0) {
        return false;
      }
      bytes.remove_prefix(written);
      flushed_ = false;
    }
    return true;
  }
  bool Flush() override {
    flushed_ = ::FlushFileBuffers(handle_.get()) != 0;
    return flushed_;
  }
  // Only an administrator may flush a whole volume, so a save that leaves its flush to a
  // later sync of the file system flushes each file as it closes it instead.
  bool Close() override {
    const bool flushed = flushed_ || Flush();
    return handle_.Close() && flushed;
  }

 private:
  FileHandle handle_;
  std::filesystem::path path_;
  bool flushed_ = false;
};

// The attributes a replacement carries over from the file it replaces. Read-only is not
// among them: such a target is refused before the replacement is made.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The attributes for the replacement of `replacing`: its own, as far as they carry over.
DWORD AttributesReplacing(const std::filesystem::path& replacing) {
  const DWORD attributes = ::GetFileAttributesW(replacing.c_str());
  const DWORD kept = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kKeptAttributes;
  return kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept;
}

// A name no other save of this process has used; one that another process (or an earlier
// one with the same id) left is told by CREATE_NEW failing, and the next name is tried.
std::wstring TemporaryName(const std::wstring& before_unique_part) {
  static std::atomic<unsigned> count{0};
  return before_unique_part + std::to_wstring(count++);
}

class WindowsFileSystem : public FileSystem {
 public:
  std::optional<OpenedFile> OpenForReading(const std::filesystem::path& file) override {
    // A folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS, so it fails here.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    auto bytes = std::make_unique<HandleBytes>(handle);
    LARGE_INTEGER size{};
    // A pipe has no size: the reading then grows its buffer as it goes.
    if (!::GetFileSizeEx(handle, &size)) size.QuadPart = 0;
    return OpenedFile{std::move(bytes), static_cast<std::uint64_t>(size.QuadPart)};
  }

  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder,
                                                std::error_code& error) override {
    error.clear();
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
      error.assign(static_cast<int>(::GetLastError()), std::system_category());
      return {};
    }
    std::vector<std::filesystem::path> names;
    do {
      const std::wstring_view name = found.cFileName;
      if (name != L"." && name != L"..") names.emplace_back(name);
    } while (::FindNextFileW(search, &found));
    const DWORD stopped = ::GetLastError();
    ::FindClose(search);
    if (stopped != ERROR_NO_MORE_FILES) {
      error.assign(static_cast<int>(stopped), std::system_category());
      return {};
    }
    return names;
  }

  // Links on Windows are an administrator's tool; a save replaces the name it is given.
  std::filesystem::path Resolve(const std::filesystem::path& file) override { return file; }

  SaveTarget Examine(const std::filesystem::path& file) override {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = ::GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? SaveTarget::kAbsent
                                                                            : SaveTarget::kRefused;
    }
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0
               ? SaveTarget::kRefused
               : SaveTarget::kReplaceable;
  }

  std::unique_ptr<NewFile> CreateTemporary(const std::filesystem::path& folder,
                                           const std::filesystem::path& replacing) override {
    const DWORD attributes = AttributesReplacing(replacing);
    const std::wstring before_unique_part = TemporaryNameBeforeUniquePart(
        folder, replacing, static_cast<std::uint32_t>(::GetCurrentProcessId()));
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path name = folder / TemporaryName(before_unique_part);
      const HANDLE handle =
          ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
      if (handle != INVALID_HANDLE_VALUE) {
        return std::make_unique<HandleFile>(handle, std::move(name));
      }
      if (::GetLastError() != ERROR_FILE_EXISTS) return nullptr;
    }
    return nullptr;
  }

  std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& file, Readers) override {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<HandleFile>(handle, file);
  }

  // Write-through: the move returns only once it is on the disk.
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  // Nothing is left to do: the write-through move has already put the rename on the disk,
  // and a folder cannot be flushed on its own without write access to it as a file, which
  // an ordinary user lacks.
  bool SyncFolder(const std::filesystem::path&) override { return true; }
  // Each file was flushed as it closed, and each move written through: what is left is to
  // tell a folder that is not there, whose files cannot have been written.
  bool SyncFileSystemOf(const std::filesystem::path& folder) override {
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }

  void Remove(const std::filesystem::path& file) override { ::DeleteFileW(file.c_str()); }

  bool IsPlainFile(const std::filesystem::path& file) override {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    constexpr DWORD kNotPlain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotPlain) == 0;
  }

  bool ProcessHasEnded(std::uint32_t process_id) override {
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, process_id);
    // Only an id that names no process tells an end: a process of another user, which may
    // refuse to be opened, still runs.
    if (process == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;
    // A process that has ended stays signalled while anyone holds a handle to it.
    const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    return ended;
  }

  // The user's profile, as %USERPROFILE% names it (C:\Users\NAME).
  std::filesystem::path HomeFolder() override {
    if (const DWORD length = ::GetEnvironmentVariableW(L"USERPROFILE", nullptr, 0); length > 1) {
      std::wstring profile(length, L'\0');
      profile.resize(::GetEnvironmentVariableW(L"USERPROFILE", profile.data(), length));
      if (!profile.empty()) return profile;
    }
    PWSTR profile = nullptr;
    std::filesystem::path home = std::filesystem::current_path();
    if (::SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &profile) == S_OK) home = profile;
    ::CoTaskMemFree(profile);
    return home;
  }
};

}  // namespace

std::string_view HomeFolderAsWritten() { return "%USERPROFILE%"; }

FileSystem& NativeFileSystem() {
  static WindowsFileSystem file_system;
  return file_system;
}

}  // namespace platform
