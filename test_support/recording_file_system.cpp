/*
 * Wraps the native file system so that a test can read back the order of calls and make one kind
 * fail. Each operation first passes its name to Proceed, which logs it and says whether to go on;
 * a refused operation with a failure result returns that without reaching the native one. Files
 * that are created come back wrapped, so their writes, flushes and closes join the same log.
 */
#include "test_support/recording_file_system.h"

namespace test_support {
namespace {

// A new file whose writes, flush and close go through the recording file system first.
class RecordedFile : public platform::NewFile {
 public:
  // Owns the native file but only refers to the recorder, which must therefore outlive every file
  // it hands out.
  RecordedFile(std::unique_ptr<platform::NewFile> file, RecordingFileSystem& recorder)
      : file_(std::move(file)), recorder_(recorder) {}

  const std::filesystem::path& path() const override { return file_->path(); }
  bool Write(std::string_view bytes) override {
    // The && stops a refused write before the native file sees any bytes, while the attempt is
    // still in the log.
    return recorder_.Proceed("write") && file_->Write(bytes);
  }
  bool Flush() override { return recorder_.Proceed("flush") && file_->Flush(); }
  bool Close() override { return recorder_.Proceed("close") && file_->Close(); }

 private:
  std::unique_ptr<platform::NewFile> file_;
  RecordingFileSystem& recorder_;
};

}  // namespace

bool RecordingFileSystem::Proceed(std::string_view call) {
  calls.emplace_back(call);
  // An empty failing differs from every name, so everything proceeds. Names must match in full:
  // "create" does not refuse "create new".
  return failing != call;
}

std::optional<platform::OpenedFile> RecordingFileSystem::OpenForReading(
    const std::filesystem::path& file) {
  if (!Proceed("open")) return std::nullopt;
  return native_.OpenForReading(file);
}

std::vector<std::filesystem::path> RecordingFileSystem::ListFolder(
    const std::filesystem::path& folder, std::error_code& error) {
  if (!Proceed("list")) {
    // A refusal has to set the error, since an empty list alone would look like an empty folder.
    error = std::make_error_code(std::errc::permission_denied);
    return {};
  }
  return native_.ListFolder(folder, error);
}

std::filesystem::path RecordingFileSystem::Resolve(const std::filesystem::path& file) {
  // The verdict is not used: a path is returned either way, so this call is only logged.
  Proceed("resolve");
  return native_.Resolve(file);
}

platform::SaveTarget RecordingFileSystem::Examine(const std::filesystem::path& file) {
  if (!Proceed("examine")) return platform::SaveTarget::kRefused;
  return native_.Examine(file);
}

std::unique_ptr<platform::NewFile> RecordingFileSystem::CreateTemporary(
    const std::filesystem::path& folder, const std::filesystem::path& replacing) {
  if (!Proceed("create")) return nullptr;
  std::unique_ptr<platform::NewFile> file = native_.CreateTemporary(folder, replacing);
  // A null from the native side stays null, so callers see a real failure just as they see a
  // scripted one.
  return file ? std::make_unique<RecordedFile>(std::move(file), *this) : nullptr;
}

std::unique_ptr<platform::NewFile> RecordingFileSystem::CreateNew(const std::filesystem::path& file,
                                                                  platform::Readers readers) {
  if (!Proceed("create new")) return nullptr;
  std::unique_ptr<platform::NewFile> created = native_.CreateNew(file, readers);
  return created ? std::make_unique<RecordedFile>(std::move(created), *this) : nullptr;
}

bool RecordingFileSystem::Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
  return Proceed("rename") && native_.Rename(from, to);
}

bool RecordingFileSystem::SyncFolder(const std::filesystem::path& folder) {
  // Set before the verdict, so the folder is known even when the sync is refused.
  synced_folder = folder;
  return Proceed("sync folder") && native_.SyncFolder(folder);
}

bool RecordingFileSystem::SyncFileSystemOf(const std::filesystem::path& folder) {
  return Proceed("sync file system") && native_.SyncFileSystemOf(folder);
}

void RecordingFileSystem::Remove(const std::filesystem::path& file) {
  Proceed("remove");
  native_.Remove(file);
}

bool RecordingFileSystem::IsPlainFile(const std::filesystem::path& file) {
  return Proceed("plain file") && native_.IsPlainFile(file);
}

bool RecordingFileSystem::ProcessHasEnded(std::uint32_t process_id) {
  // Refusal reads as false here, the same answer as for a process that has not ended.
  return Proceed("process ended") && native_.ProcessHasEnded(process_id);
}

std::filesystem::path RecordingFileSystem::HomeFolder() {
  Proceed("home");
  return native_.HomeFolder();
}

}  // namespace test_support
