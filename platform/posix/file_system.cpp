// The file system of POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"
#include "platform/save_temporaries.h"

namespace platform {

const TemporaryNaming kTemporaryNaming{UniquePart::kSixLettersOrDigits, PATH_MAX - 1};

namespace {

// Closes the descriptor when the scope ends, whatever way it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and tells whether the close succeeded, which for a written file is part of
  // whether the bytes arrived.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

class DescriptorBytes : public ByteSource {
 public:
  explicit DescriptorBytes(int fd) : fd_(fd) {}

  std::size_t Read(std::span<char> buffer) override {
    for (;;) {
      const ssize_t got = ::read(fd_.get(), buffer.data(), buffer.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw ReadFailure("read failed");
    }
  }
  bool CanSeek() const override { return ::lseek(fd_.get(), 0, SEEK_CUR) >= 0; }
  void SeekTo(std::uint64_t offset) override {
    if (::lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) < 0) {
      throw ReadFailure("seek failed");
    }
  }

 private:
  FileDescriptor fd_;
};

class DescriptorFile : public NewFile {
 public:
  DescriptorFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  const std::filesystem::path& path() const override { return path_; }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  bool Flush() override { return ::fsync(fd_.get()) == 0; }
  bool Close() override { return fd_.Close(); }

 private:
  FileDescriptor fd_;
  std::filesystem::path path_;
};

// The umask can only be read by setting it, and while it is set to 0 a file that another
// thread creates gets no mask at all; so it is read once, as the program starts, before any
// thread can exist.
mode_t ReadUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}
const mode_t kUmask = ReadUmask();

mode_t NewFileMode() { return 0666 & ~kUmask; }

class PosixFileSystem : public FileSystem {
 public:
  std::optional<OpenedFile> OpenForReading(const std::filesystem::path& file) override {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto bytes = std::make_unique<DescriptorBytes>(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
    return OpenedFile{std::move(bytes), static_cast<std::uint64_t>(info.st_size)};
  }

  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder,
                                                std::error_code& error) override {
    error.clear();
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
      error.assign(errno, std::generic_category());
      return {};
    }
    std::vector<std::filesystem::path> names;
    for (;;) {
      // readdir tells its end from a failure only by errno.
      errno = 0;
      const dirent* entry = ::readdir(dir.get());
      if (entry == nullptr) break;
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") names.emplace_back(name);
    }
    if (errno != 0) {
      error.assign(errno, std::generic_category());
      return {};
    }
    return names;
  }

  std::filesystem::path Resolve(const std::filesystem::path& file) override {
    std::filesystem::path path = file;
    for (int hops = 0; hops < 40; ++hops) {
      std::error_code error;
      if (!std::filesystem::is_symlink(path, error)) return path;
      const std::filesystem::path target = std::filesystem::read_symlink(path, error);
      if (error) return path;
      path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
  }

  SaveTarget Examine(const std::filesystem::path& file) override {
    struct stat existing {};
    if (::stat(file.c_str(), &existing) != 0) {
      return errno == ENOENT ? SaveTarget::kAbsent : SaveTarget::kRefused;
    }
    const bool read_only = (existing.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
    return S_ISREG(existing.st_mode) && !read_only ? SaveTarget::kReplaceable
                                                   : SaveTarget::kRefused;
  }

  std::unique_ptr<NewFile> CreateTemporary(const std::filesystem::path& folder,
                                           const std::filesystem::path& replacing) override {
    const auto process_id = static_cast<std::uint32_t>(::getpid());
    std::string name =
        (folder / (TemporaryNameBeforeUniquePart(folder, replacing, process_id) + "XXXXXX"))
            .native();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<DescriptorFile>(fd, name);
    mode_t mode = NewFileMode();
    struct stat existing {};
    if (::stat(replacing.c_str(), &existing) == 0) {
      // The owner first: changing it may clear the set-user-ID bits that the mode then
      // restores. Keeping it is not always allowed, and no reason to refuse the save.
      [[maybe_unused]] const int kept = ::fchown(fd, existing.st_uid, existing.st_gid);
      mode = existing.st_mode & 07777;
    }
    if (::fchmod(fd, mode) != 0) {
      file.reset();
      ::unlink(name.c_str());
      return nullptr;
    }
    return file;
  }

  std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& file, Readers readers) override {
    // O_EXCL refuses any name that exists, a symbolic link too, wherever it leads.
    const mode_t mode = readers == Readers::kOwnerOnly ? 0600 : 0666;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return nullptr;
    return std::make_unique<DescriptorFile>(fd, file);
  }

  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool SyncFolder(const std::filesystem::path& folder) override {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
  }

  bool SyncFileSystemOf(const std::filesystem::path& folder) override {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // syncfs reports write-back errors since Linux 5.8; before, it only tells that it ran.
    return fd.get() >= 0 && ::syncfs(fd.get()) == 0;
  }

  void Remove(const std::filesystem::path& file) override { ::unlink(file.c_str()); }

  bool IsPlainFile(const std::filesystem::path& file) override {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }

  bool ProcessHasEnded(std::uint32_t process_id) override {
    // kill() reads an id beyond pid_t as a negative one, which names a process group.
    if (process_id > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())) return false;
    // Only ESRCH says that no process has the id: EPERM is a process of another user, running.
    return ::kill(static_cast<pid_t>(process_id), 0) != 0 && errno == ESRCH;
  }

  std::filesystem::path HomeFolder() override {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) return user->pw_dir;
    return std::filesystem::current_path();
  }
};

}  // namespace

std::string_view HomeFolderAsWritten() { return "~"; }

FileSystem& NativeFileSystem() {
  static PosixFileSystem file_system;
  return file_system;
}

}  // namespace platform
