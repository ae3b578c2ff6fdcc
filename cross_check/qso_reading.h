#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cross_check {

// A QSO line as the cross-check reads it: "QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB
// 599 17". Its words are the runs between the separators of a QSO line (blank . , ! ? and tab),
// so a line reads the same as the Cabrillo log holds it and as the formatter leaves it. The
// words after the fifth are the sent half and the received half. Texts are Windows-1251 bytes;
// only ASCII letters are ever folded.
struct QsoReading {
  // How many words the line has.
  std::size_t word_count = 0;
  // The fourth and fifth words joined by a blank; empty when the line has fewer than five words.
  std::string time;
  // The received half's first and last words and the sent half's last word, as written and
  // within the line read; all empty when the line has no halves, also on a line with a good
  // date and time.
  std::string_view worked;
  std::string_view received_exchange;
  std::string_view sent_exchange;
  // Whether the line has halves and a real date and time; only such a line is checked.
  bool checkable = false;
  // Set on a checkable line only. Short texts, held without an allocation of their own.
  std::string band;         // "20m" from the band table, else the frequency with ASCII upper case
  std::string mode;         // ASCII upper case, SSB, USB and LSB as PH
  std::int64_t minute = 0;  // minutes since 0001-01-01 00:00
};

// Reads a line millions of times over in a contest: the texts it gives lie within `line`.
QsoReading ReadQsoLine(std::string_view line);

// Why the check cannot read a line, in the order the reading finds it.
enum class UncheckedReason {
  kFewerThanFiveWords,  // no frequency, mode, date and time
  kNoExchangeHalves,    // the words after the time make no sent and received half
  kBadDate,             // not a real YYYY-MM-DD
  kBadTime,             // not HHMM
};

// Why ReadQsoLine finds the line not checkable; nothing for a checkable line. For telling a
// station what to mend, not for the check's own pass over every line.
std::optional<UncheckedReason> WhyUnchecked(std::string_view line);

// Where a band of the band table stands among them by frequency (0 for "160m", 9 for "6m");
// nothing for any other band, which is its frequency's own text.
std::optional<std::size_t> BandTableIndex(std::string_view band);

}  // namespace cross_check
