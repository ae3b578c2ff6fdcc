// The main of a fuzz target built without libFuzzer: runs the target once on every file named
// on the command line and on every file in the folders named there, so ctest can replay the
// seed corpora with any compiler. Each input sits in a buffer of exactly its size, as libFuzzer
// gives it, so that AddressSanitizer sees a read past its end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files of a folder in name order, so that a failing replay repeats in the same order.
std::vector<fs::path> InputsOf(const fs::path& argument) {
  if (!fs::is_directory(argument)) return {argument};
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(argument)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::vector<char>> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<char>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: %s FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::path& file : InputsOf(argv[i])) {
      // Named first: when the target aborts, the last name printed is the input that did it.
      std::fprintf(stderr, "replaying %s\n", file.c_str());
      const std::optional<std::vector<char>> bytes = ReadBytes(file);
      if (!bytes) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], file.c_str());
        return 1;
      }
      const auto input = std::make_unique<std::uint8_t[]>(bytes->size());
      std::copy(bytes->begin(), bytes->end(), input.get());
      LLVMFuzzerTestOneInput(input.get(), bytes->size());
      ++replayed;
    }
  }
  // An empty corpus folder would otherwise pass without running anything.
  if (replayed == 0) {
    std::fprintf(stderr, "%s: no input to replay\n", argv[0]);
    return 1;
  }
  std::fprintf(stderr, "replayed %zu inputs\n", replayed);
  return 0;
}
