/*
 * Tests build file trees in a temporary folder, then read them back as bytes, sorted names or a
 * deep snapshot that compares with ==. Reading and listing by name turn a missing file or folder
 * into an empty result, while writing and snapshots throw. Permissions are set last when a file is
 * placed and given back when the scratch folder goes.
 */
#include "test_support/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/path_text.h"

namespace test_support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_(NewTemporaryFolder("scratch")) {
  // Mode 0711: others can pass through to a path they know but cannot list the folder.
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

ScratchFolder::~ScratchFolder() {
  // Tests take permissions away; give them back so that everything can go.
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(path_, error);
       it != fs::recursive_directory_iterator(); it.increment(error)) {
    // permissions() follows links, so a link is skipped lest its target outside the folder change.
    // A directory gets its rights back before increment() descends into it.
    if (!it->is_symlink()) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
  }
  fs::remove_all(path_, error);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one check covers them as
  // well as the flush.
  if (!out.flush()) throw std::runtime_error("cannot write " + platform::PathToUtf8(file));
}

fs::path PlaceFile(const fs::path& file, std::string_view bytes, fs::perms perms) {
  fs::create_directories(file.parent_path());
  WriteBytes(file, bytes);
  // Comes after the write, since `perms` may forbid writing.
  fs::permissions(file, perms);
  return file;
}

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : NamesIn(folder)) {
    files[name] = ReadBytes(folder / platform::Utf8ToPath(name));
  }
  return files;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    names.push_back(platform::PathToUtf8(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

void AddToSnapshot(const fs::path& folder, const fs::path& root, FolderSnapshot& snapshot) {
  for (const auto& item : fs::directory_iterator(folder)) {
    // The link's own status, so a link to a directory is recorded as a link and not descended
    // into.
    const fs::file_status status = item.symlink_status();
    std::string content;
    if (status.type() == fs::file_type::regular) content = ReadBytes(item.path());
    if (status.type() == fs::file_type::symlink)
      content = platform::PathToUtf8(fs::read_symlink(item.path()));
    if (status.type() == fs::file_type::directory) AddToSnapshot(item.path(), root, snapshot);
    // `root` stays the same through the recursion: b inside a is keyed by its path from the top, a
    // then b, not by b alone.
    snapshot[platform::PathToUtf8(item.path().lexically_relative(root))] = {
        status.type(), status.permissions(), content};
  }
}

}  // namespace

FolderSnapshot SnapshotOf(const fs::path& folder) {
  FolderSnapshot snapshot;
  AddToSnapshot(folder, folder, snapshot);
  return snapshot;
}

// Absolute, so that a program run in another folder finds it too; under Wine the build's
// path has no drive of its own until it is made absolute.
fs::path FixturePath(std::string_view relative) {
  return fs::absolute(fs::path(TESTDATA_DIR) / relative);
}

// A misspelt fixture name gives the empty text, as ReadBytes does not throw for a file it cannot
// open.
std::string Fixture(std::string_view relative) { return ReadBytes(FixturePath(relative)); }

}  // namespace test_support
