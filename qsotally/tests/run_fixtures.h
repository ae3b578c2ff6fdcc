#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace qsotally::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qsotally-run-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // Read-only fixtures must become writable again before they can be removed everywhere.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, sorted; none when the folder does not exist.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The report scored with column 3, callsign QQ9XX and own zone 12, and the four files it gives,
// written out from the described layout of each line.
struct WorkedExample {
  static std::string Report(bool final_line_break) {
    std::string report =
        "1 QQ1AA 12001\r\n2 QQ2BB 15ABCD\r\n3 QQ3CC\r\n4 QQ4DD ABCDEFGHIJK\r\n"
        "5 QQ5EE 15ABCD\r\n6 QQ6FF 599";
    return final_line_break ? report + "\r\n" : report;
  }

  static std::vector<std::string> AnnotatedLines() {
    const std::string line2 = "15ABCD" + Blanks(10) + "3" + Blanks(6) + "ABCD" + Blanks(4) + "15";
    return {"12001" + Blanks(10) + "1" + Blanks(16) + "12", line2,
            "ABCDEFGHI" + Blanks(10) + "5" + Blanks(6) + "ABCDEFG" + Blanks(17), line2,
            "599" + Blanks(10) + "5" + Blanks(34)};
  }

  static std::string SummaryLine() {
    return "QQ9XX" + Blanks(3) + "17" + Blanks(2) + "ball for QSO" + Blanks(3) + "2" + Blanks(3) +
           "zone" + Blanks(2) + "2" + Blanks(2) + "club" + Blanks(10) + "Itog:" + Blanks(2) + "68";
  }

  // Each line followed by CR LF, except the last when the report had no final line break.
  static std::string Lines(const std::vector<std::string>& lines, bool final_line_break) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return final_line_break ? text : text.substr(0, text.size() - 2);
  }

  static std::string Detail(bool final_line_break) {
    return Lines(AnnotatedLines(), final_line_break);
  }
  static std::string Score() { return Lines(AnnotatedLines(), true) + SummaryLine(); }
  static std::string Zones(bool final_line_break) {
    return Lines({"12", "15", Blanks(13), Blanks(11), Blanks(11)}, final_line_break);
  }
  static std::string Clubs(bool final_line_break) {
    return Lines({Blanks(6), "ABCD", "ABCDEFG", Blanks(11), Blanks(11)}, final_line_break);
  }
};

}  // namespace qsotally::testing
