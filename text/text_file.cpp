#include "text/text_file.h"

#include <string>

#include "platform/save_temporaries.h"
#include "text/errors.h"
#include "text/text_reading.h"

namespace text {
namespace {

// Gathers the pieces into large writes; after a failed write the rest is not written.
bool WriteBuffered(platform::NewFile& file,
                   const std::function<void(const ByteSink&)>& write_content) {
  constexpr std::size_t kBufferSize = std::size_t{1} << 20;
  std::string buffer;
  buffer.reserve(kBufferSize);
  bool written = true;
  write_content([&](std::string_view piece) {
    if (!written) return;
    if (buffer.size() + piece.size() > kBufferSize) {
      written = file.Write(buffer);
      buffer.clear();
    }
    if (piece.size() >= kBufferSize) {
      written = written && file.Write(piece);
    } else {
      buffer.append(piece);
    }
  });
  return written && file.Write(buffer);
}

}  // namespace

std::string ReadNormalisedText(platform::FileSystem& file_system, const std::filesystem::path& file,
                               std::string_view shown_name, std::size_t capacity,
                               std::optional<Encoding> encoding) {
  std::optional<platform::OpenedFile> opened = file_system.OpenForReading(file);
  if (!opened) throw OpenError(shown_name);
  try {
    return ReadText(*opened->bytes, capacity, encoding, static_cast<std::size_t>(opened->size));
  } catch (const platform::ReadFailure&) {
    throw OpenError(shown_name);
  }
}

std::string ReadNormalisedText(const std::filesystem::path& file, std::string_view shown_name,
                               std::size_t capacity, std::optional<Encoding> encoding) {
  return ReadNormalisedText(platform::NativeFileSystem(), file, shown_name, capacity, encoding);
}

void WriteFileReplacing(const std::filesystem::path& file, std::string_view shown_name,
                        std::string_view bytes, Durability durability) {
  WriteFileReplacing(
      file, shown_name, [bytes](const ByteSink& sink) { sink(bytes); }, durability);
}

void WriteFileReplacing(const std::filesystem::path& file, std::string_view shown_name,
                        const std::function<void(const ByteSink&)>& write_content,
                        Durability durability) {
  WriteFileReplacing(platform::NativeFileSystem(), file, shown_name, write_content, durability);
}

void WriteFileReplacing(platform::FileSystem& file_system, const std::filesystem::path& file,
                        std::string_view shown_name,
                        const std::function<void(const ByteSink&)>& write_content,
                        Durability durability) {
  const std::filesystem::path target = file_system.Resolve(file);
  if (file_system.Examine(target) == platform::SaveTarget::kRefused) throw CreateError(shown_name);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // A save killed before its rename cannot remove its temporary file; the next save of the
  // target does, so that kills do not heap files up in the folder.
  platform::RemoveTemporariesLeftBehind(file_system, folder, target);
  std::unique_ptr<platform::NewFile> temporary = file_system.CreateTemporary(folder, target);
  if (!temporary) throw CreateError(shown_name);
  const std::filesystem::path temporary_path = temporary->path();
  // The bytes are on the disk before the rename shows them, and the rename is on the disk
  // before the save returns: a crash leaves the old file or the new one, never a mixture.
  const bool sync_now = durability == Durability::kSyncEachFile;
  const bool written = WriteBuffered(*temporary, write_content) &&
                       (!sync_now || temporary->Flush()) && temporary->Close();
  temporary.reset();
  if (!written) {
    file_system.Remove(temporary_path);
    throw WriteError();
  }
  if (!file_system.Rename(temporary_path, target)) {
    file_system.Remove(temporary_path);
    throw CreateError(shown_name);
  }
  if (sync_now && !file_system.SyncFolder(folder)) throw WriteError();
}

void SyncFileSystem(const std::filesystem::path& folder) {
  if (!platform::NativeFileSystem().SyncFileSystemOf(folder)) throw WriteError();
}

}  // namespace text
