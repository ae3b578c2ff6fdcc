/*
 * Reads a file in chunks of up to 65536 bytes until Read gives 0; an empty file yields an empty
 * string, not nullopt.
 */
#include "platform/file_system.h"

#include <array>

namespace platform {

std::optional<std::string> ReadWholeFile(FileSystem& file_system,
                                         const std::filesystem::path& file) {
  const std::optional<OpenedFile> opened = file_system.OpenForReading(file);
  if (!opened) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  try {
    for (std::size_t got; (got = opened->bytes->Read(buffer)) > 0;)
      bytes.append(buffer.data(), got);
  } catch (const ReadFailure&) {
    // Bytes already gathered are dropped, so a caller never gets a partial file.
    return std::nullopt;
  }
  return bytes;
}

}  // namespace platform
