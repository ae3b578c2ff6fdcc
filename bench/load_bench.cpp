// How long a report of about 50 MB takes to load, by the encoding it is stored in: the same
// text as Windows-1251 bytes, UTF-8 (with and without a mark) and UTF-16, each against the
// Windows-1251 file read in the same run. Two texts: a log whose lines are mostly ASCII with
// Cyrillic club names, and Cyrillic prose. An ASCII-only report shows what telling UTF-8
// from Windows-1251 costs where every byte must be looked at.
//   load_bench [MEGABYTES]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
constexpr std::size_t kCapacity = std::size_t{64} << 20;

double NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Windows-1251 text of about `bytes` bytes, made of one UTF-8 line repeated.
std::string Repeated(const char* utf8_line, std::size_t bytes) {
  const std::string line = text::Utf8ToCp1251(utf8_line);
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

std::string Utf16Le(std::string_view cp1251) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 * cp1251.size() + 2);
  for (const char c : cp1251) {
    const char16_t unit = text::Cp1251ToUnicode(static_cast<unsigned char>(c));
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fastest of kRuns loads, in ms; the file is in the page cache after the first.
double LoadMs(const fs::path& file, std::size_t expected_size) {
  double best = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    const double start = NowMs();
    const std::string loaded = text::ReadNormalisedText(file, file.string(), kCapacity);
    best = std::min(best, NowMs() - start);
    if (loaded.size() != expected_size) {
      std::fprintf(stderr, "%s loaded %zu bytes, not %zu\n", file.c_str(), loaded.size(),
                   expected_size);
      std::exit(1);
    }
  }
  return best;
}

void Compare(const char* name, const std::string& cp1251, const fs::path& folder) {
  const std::string utf8 = text::Cp1251ToUtf8(cp1251);
  struct Form {
    const char* encoding;
    std::string bytes;
  };
  const std::vector<Form> forms = {
      {"Windows-1251", cp1251},
      {"UTF-8", utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16 LE with a mark", Utf16Le(cp1251)},
  };
  std::printf("%s: %.1f MB of text\n", name, static_cast<double>(cp1251.size()) / 1e6);
  std::printf("  %-24s %10s %10s %10s\n", "stored as", "file MB", "load ms", "ratio");
  double baseline = 0;
  for (const Form& form : forms) {
    const fs::path file = folder / "report.txt";
    Write(file, form.bytes);
    const double ms = LoadMs(file, cp1251.size());
    if (baseline == 0) baseline = ms;
    std::printf("  %-24s %10.1f %10.1f %10.2f\n", form.encoding,
                static_cast<double>(form.bytes.size()) / 1e6, ms, ms / baseline);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t bytes = std::size_t(argc > 1 ? std::atoi(argv[1]) : 50) * 1'000'000;
  const fs::path folder = fs::temp_directory_path() / "load_bench";
  fs::create_directories(folder);
  Compare(
      "log with Cyrillic club names",
      Repeated("QSO: 7012 CW 2026-12-15 0815 RA3ABC 599 15 КЛУБ RZ3DX 599 16 ДРУЖБА\r\n", bytes),
      folder);
  Compare("Cyrillic prose",
          Repeated("Теперь внимательно удалите всё, кроме текста, где находятся полученные "
                   "рапорта. Пустых строк быть не должно.\r\n",
                   bytes),
          folder);
  Compare("ASCII report", Repeated("UA1234XYZ 599 15ABC 123456\r\n", bytes), folder);
  fs::remove_all(folder);
}
