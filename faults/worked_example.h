#pragma once

// The six-contact report that the fault tests score, and what each pane holds at the steps
// where a run can stop.

#include <string>

namespace faults {

inline const std::string kReport =
    "1 QQ1AA 12001\r\n2 QQ2BB 15ABCD\r\n3 QQ3CC\r\n4 QQ4DD ABCDEFGHIJK\r\n"
    "5 QQ5EE 15ABCD\r\n6 QQ6FF 599\r\n";
// Answers at the three prompts.
inline const std::string kColumn = "3";
inline const std::string kCallsign = "QQ9XX";
inline const std::string kOwnZone = "12";

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// After the classification: the detail file's bytes.
inline const std::string kAnnotated =
    "12001" + Blanks(10) + "1" + Blanks(16) + "12\r\n" +                       //
    "15ABCD" + Blanks(10) + "3" + Blanks(6) + "ABCD" + Blanks(4) + "15\r\n" +  //
    "ABCDEFGHI" + Blanks(10) + "5" + Blanks(6) + "ABCDEFG" + Blanks(17) + "\r\n" + "15ABCD" +
    Blanks(10) + "3" + Blanks(6) + "ABCD" + Blanks(4) + "15\r\n" +  //
    "599" + Blanks(10) + "5" + Blanks(34) + "\r\n";
// One value per code line, repeats not yet blanked out.
inline const std::string kZonesPerLine =
    "12\r\n15\r\n" + Blanks(13) + "\r\n15\r\n" + Blanks(13) + "\r\n";
inline const std::string kClubsPerLine =
    Blanks(6) + "\r\nABCD\r\nABCDEFG\r\nABCD\r\n" + Blanks(11) + "\r\n";

// The complete result.
inline const std::string kSummary =
    "QQ9XX   17  ball for QSO   2   zone  2  club          Itog:  68";
inline const std::string kScored = kAnnotated + kSummary;
inline const std::string kDistinctZones =
    "12\r\n15\r\n" + Blanks(13) + "\r\n" + Blanks(11) + "\r\n" + Blanks(11) + "\r\n";
inline const std::string kDistinctClubs =
    Blanks(6) + "\r\nABCD\r\nABCDEFG\r\n" + Blanks(11) + "\r\n" + Blanks(11) + "\r\n";

}  // namespace faults
