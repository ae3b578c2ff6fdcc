// The least a contest run must do with its files: read every log once and write every result
// file once, saved as qsotally-contest saves them, on JOBS threads. The result files' bytes
// come from an earlier run's folder RESULTS, read before the clock starts; the logs are the
// files of LOGS, log i writing the files of the i-th folder of RESULTS into OUT. SYNC is
// "later" (one sync of the file system at the end, as qsotally-contest does) or "each" (a sync
// of every file before its rename, as the other programs save). Prints the seconds taken, on
// the clock and on the processors (user and system time of all threads).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

struct ResultFile {
  std::string name;
  std::string bytes;
};
using ResultFiles = std::vector<ResultFile>;

std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

double ProcessorSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: contest_io_floor JOBS later|each LOGS RESULTS OUT\n", stderr);
    return 2;
  }
  const auto jobs = static_cast<unsigned>(std::atoi(argv[1]));
  const text::Durability durability = std::string(argv[2]) == "each"
                                          ? text::Durability::kSyncEachFile
                                          : text::Durability::kSyncLater;
  const std::vector<fs::path> logs = SortedEntries(argv[3]);
  std::vector<ResultFiles> results;
  for (const fs::path& folder : SortedEntries(argv[4])) {
    if (!fs::is_directory(folder)) continue;
    ResultFiles files;
    for (const fs::path& file : SortedEntries(folder)) {
      files.push_back({file.filename().string(), ReadAll(file)});
    }
    results.push_back(std::move(files));
  }
  const fs::path out = argv[5];
  fs::create_directories(out);

  const auto start = std::chrono::steady_clock::now();
  const double processor_start = ProcessorSeconds();
  const auto work = [&](unsigned thread) {
    for (std::size_t i = thread; i < logs.size(); i += jobs) {
      const std::string log = ReadAll(logs[i]);
      const fs::path folder = out / std::to_string(i);
      fs::create_directory(folder);
      for (const ResultFile& file : results[i % results.size()]) {
        text::WriteFileReplacing(folder / file.name, file.name, file.bytes, durability);
      }
    }
  };
  std::vector<std::jthread> threads;
  for (unsigned thread = 0; thread < jobs; ++thread) threads.emplace_back(work, thread);
  threads.clear();  // joins them
  if (durability == text::Durability::kSyncLater) text::SyncFileSystem(out);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.2f %.2f\n", seconds.count(), ProcessorSeconds() - processor_start);
  return 0;
}
