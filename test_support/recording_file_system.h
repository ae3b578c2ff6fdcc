#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file_system.h"

namespace test_support {

// A file system that does what this platform's does, writes down every call in order, and can
// be told to fail one kind of call the way a refusing file system or a full disk would.
class RecordingFileSystem : public platform::FileSystem {
 public:
  // The calls, by these names: "open", "list", "resolve", "examine", "create", "create new",
  // "write", "flush", "close", "rename", "sync folder", "sync file system", "remove", "plain file",
  // "process ended", "home".
  std::vector<std::string> calls;
  // The name of the call that fails, every time it is made.
  std::optional<std::string> failing;
  // The folder of the last "sync folder".
  std::filesystem::path synced_folder;

  std::optional<platform::OpenedFile> OpenForReading(const std::filesystem::path& file) override;
  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder,
                                                std::error_code& error) override;
  std::filesystem::path Resolve(const std::filesystem::path& file) override;
  platform::SaveTarget Examine(const std::filesystem::path& file) override;
  std::unique_ptr<platform::NewFile> CreateTemporary(
      const std::filesystem::path& folder, const std::filesystem::path& replacing) override;
  std::unique_ptr<platform::NewFile> CreateNew(const std::filesystem::path& file,
                                               platform::Readers readers) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool SyncFolder(const std::filesystem::path& folder) override;
  bool SyncFileSystemOf(const std::filesystem::path& folder) override;
  void Remove(const std::filesystem::path& file) override;
  bool IsPlainFile(const std::filesystem::path& file) override;
  bool ProcessHasEnded(std::uint32_t process_id) override;
  std::filesystem::path HomeFolder() override;

  // Writes the call down; false when it is the one to fail.
  bool Proceed(std::string_view call);

 private:
  platform::FileSystem& native_ = platform::NativeFileSystem();
};

}  // namespace test_support
