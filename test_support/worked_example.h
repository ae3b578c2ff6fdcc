#pragma once

// The six-contact report scored with column 3, callsign QQ9XX and own zone 12, and what each
// pane and result file holds, written out from the described layout of each line.

#include <string>
#include <string_view>
#include <vector>

#include "test_support/files.h"

namespace test_support {

struct WorkedExample {
  // The answers at the three prompts.
  static inline const std::string kColumn = "3";
  static inline const std::string kCallsign = "QQ9XX";
  static inline const std::string kOwnZone = "12";

  static std::string Report(bool final_line_break = true) {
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
  static std::string Lines(const std::vector<std::string>& lines, bool final_line_break = true) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return final_line_break ? text : text.substr(0, text.size() - 2);
  }

  // The four result files.
  static std::string Detail(bool final_line_break = true) {
    return Lines(AnnotatedLines(), final_line_break);
  }
  static std::string Score() { return Lines(AnnotatedLines()) + SummaryLine(); }
  static std::string Zones(bool final_line_break = true) {
    return Lines({"12", "15", Blanks(13), Blanks(11), Blanks(11)}, final_line_break);
  }
  static std::string Clubs(bool final_line_break = true) {
    return Lines({Blanks(6), "ABCD", "ABCDEFG", Blanks(11), Blanks(11)}, final_line_break);
  }

  // The zone and club panes after the classification, before repeats are blanked out.
  static std::string ZonesPerLine() { return Lines({"12", "15", Blanks(13), "15", Blanks(13)}); }
  static std::string ClubsPerLine() {
    return Lines({Blanks(6), "ABCD", "ABCDEFG", "ABCD", Blanks(11)});
  }
};

}  // namespace test_support
