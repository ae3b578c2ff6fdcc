#include "text/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "text/errors.h"
#include "text/text_reading.h"

namespace text {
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

// A file open for reading, as the text reader takes it.
class DescriptorBytes : public ByteSource {
 public:
  DescriptorBytes(int fd, std::string_view shown_name) : fd_(fd), shown_name_(shown_name) {}

  std::size_t Read(std::span<char> buffer) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw OpenError(shown_name_);
    }
  }
  bool CanSeek() const override { return ::lseek(fd_, 0, SEEK_CUR) >= 0; }
  void SeekTo(std::uint64_t offset) override {
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) throw OpenError(shown_name_);
  }

 private:
  int fd_;
  std::string_view shown_name_;
};

// The file a path finally names, following symbolic links, so that saving through a link
// replaces the file it points to and leaves the link in place.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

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

// Keeps the replaced file's owner where we may; otherwise the new file belongs to whoever
// saves it, which is no reason to refuse the save.
void KeepOwner(int fd, const struct stat& existing) {
  [[maybe_unused]] const int kept = ::fchown(fd, existing.st_uid, existing.st_gid);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Gathers the pieces into large writes; after a failed write the rest is not written.
bool WriteBuffered(int fd, const std::function<void(const ByteSink&)>& write_content) {
  constexpr std::size_t kBufferSize = std::size_t{1} << 20;
  std::string buffer;
  buffer.reserve(kBufferSize);
  bool written = true;
  write_content([&](std::string_view piece) {
    if (!written) return;
    if (buffer.size() + piece.size() > kBufferSize) {
      written = WriteAll(fd, buffer);
      buffer.clear();
    }
    if (piece.size() >= kBufferSize) {
      written = written && WriteAll(fd, piece);
    } else {
      buffer.append(piece);
    }
  });
  return written && WriteAll(fd, buffer);
}

bool SyncAsAsked(int fd, Durability durability) {
  return durability == Durability::kSyncLater || ::fsync(fd) == 0;
}

}  // namespace

std::string ReadNormalisedText(const std::filesystem::path& file, std::string_view shown_name,
                               std::size_t capacity, std::optional<Encoding> encoding) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
    throw OpenError(shown_name);
  }
  DescriptorBytes bytes(fd.get(), shown_name);
  return ReadText(bytes, capacity, encoding, static_cast<std::size_t>(info.st_size));
}

void WriteFileReplacing(const std::filesystem::path& file, std::string_view shown_name,
                        std::string_view bytes, Durability durability) {
  WriteFileReplacing(
      file, shown_name, [bytes](const ByteSink& sink) { sink(bytes); }, durability);
}

void WriteFileReplacing(const std::filesystem::path& file, std::string_view shown_name,
                        const std::function<void(const ByteSink&)>& write_content,
                        Durability durability) {
  const std::filesystem::path target = FollowLinks(file);
  mode_t mode = NewFileMode();
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Anything but "no such file" (a loop of links, say) means we cannot tell what we would
  // replace, so we replace nothing.
  if (!exists && errno != ENOENT) throw CreateError(shown_name);
  if (exists) {
    // A file without write permission is read-only even for a superuser who could write it.
    const bool read_only = (existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
    if (!S_ISREG(existing.st_mode) || read_only) throw CreateError(shown_name);
    mode = existing.st_mode & 07777;
  }

  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string temporary = (folder / ".~save.XXXXXX").string();
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) throw CreateError(shown_name);

  const auto discard = [&] { ::unlink(temporary.c_str()); };
  // The owner first: changing it may clear the set-user-ID bits that the mode then restores.
  if (exists) KeepOwner(fd.get(), existing);
  if (::fchmod(fd.get(), mode) != 0) {
    discard();
    throw CreateError(shown_name);
  }
  if (!WriteBuffered(fd.get(), write_content) || !SyncAsAsked(fd.get(), durability) ||
      !fd.Close()) {
    discard();
    throw WriteError();
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    discard();
    throw CreateError(shown_name);
  }
}

void SyncFileSystem(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // syncfs reports write-back errors since Linux 5.8; before, it only tells that it ran.
  if (fd.get() < 0 || ::syncfs(fd.get()) != 0) throw WriteError();
}

}  // namespace text
