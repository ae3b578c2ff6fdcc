// Reads an arbitrary line as the cross-check reads a QSO line and holds every field to the
// plain word-by-word reading: the words, the time, the two halves, whether the line is checked,
// and on a checked line its band, mode and minute; and why a line is not checked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cross_check/qso_reading.h"
#include "fuzz/require.h"
#include "test_support/cross_check_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz::Require;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const cross_check::QsoReading reading = cross_check::ReadQsoLine(line);
  const test_support::PlainQsoLine plain = test_support::ReadQsoLinePlainly(line);

  Require(reading.word_count == plain.words.size(), "the words are the runs between separators");
  Require(reading.time == (plain.words.size() < 5 ? "" : plain.words[3] + " " + plain.words[4]),
          "the time is the fourth and fifth words joined by a blank");
  Require(reading.worked == plain.worked, "the worked call opens the received half");
  Require(reading.sent_exchange == plain.sent_exchange, "the sent exchange closes the sent half");
  Require(reading.received_exchange == plain.received_exchange,
          "the received exchange closes the received half");
  Require(reading.checkable == plain.checkable,
          "a line is checked when it has halves and a real date and time");
  Require(reading.band == plain.band, "the band comes from the table, else the frequency");
  Require(reading.mode == plain.mode, "the mode in upper case, sidebands as PH");
  Require(reading.minute == plain.minute, "minutes since 0001-01-01 00:00");

  using Reason = cross_check::UncheckedReason;
  const std::optional<Reason> why = cross_check::WhyUnchecked(line);
  Require(why.has_value() == !plain.checkable, "a reason is given exactly for a line not checked");
  Require((why == Reason::kFewerThanFiveWords) == (plain.words.size() < 5),
          "fewer than five words come first");
  Require((why == Reason::kNoExchangeHalves) == (plain.words.size() >= 5 && !plain.has_halves),
          "then the halves");
  return 0;
}
