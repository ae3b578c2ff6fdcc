/*
 * Holds the cross-check engine to two yardsticks: small contests with their verdicts written out
 * by hand, and a plain model of the same rules run on the same logs. CheckWithEngine feeds the
 * logs through ReadQsoLine into a CrossCheck and copies the answers into the model's types, so
 * that both sides can be turned into text by Described and compared. The clock-fitting tests build
 * their contests from minute offsets instead of written lines. The last test draws thousands of
 * seeded contests, compares every answer with the model's, and then counts what came up, so that
 * agreement on contests that never reach a status cannot pass for proof.
 */
#include "cross_check/cross_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "cross_check/qso_reading.h"
#include "test_support/cross_check_model.h"

namespace cross_check {
namespace {

using test_support::PlainClockFit;
using test_support::PlainLog;
using test_support::PlainMissingLog;
using test_support::PlainPlace;
using test_support::PlainVerdict;
using test_support::PlainVerdicts;

// What the engine says of a contest, in the model's terms.
struct EngineAnswers {
  // Indexed by log and then by line, both in the order they were added, so a PlainPlace can be
  // looked up here directly.
  PlainVerdicts verdicts;
  std::vector<std::vector<PlainPlace>> copied_wrong;  // per log
  std::vector<StatusCounts> counts;                   // per log
  // Minutes to add to a log's own times to bring them to the other logs' times: a clock an hour
  // fast has -60.
  std::vector<long long> clock_offsets;               // per log
  std::vector<PlainMissingLog> missing_logs;
};

// The model has an enum of its own. Anything but kFit turns into kNone here, so a new ClockFit
// value needs its own branch, or the model would be run without it.
PlainClockFit PlainFit(ClockFit clock_fit) {
  return clock_fit == ClockFit::kFit ? PlainClockFit::kFit : PlainClockFit::kNone;
}

// Runs a contest through the engine and gathers all its answers. Logs are added in the order
// given, so log and line numbers mean the same in `logs`, in the engine and in the model.
EngineAnswers CheckWithEngine(const std::vector<PlainLog>& logs, long long window_minutes,
                              ClockFit clock_fit = ClockFit::kNone, unsigned threads = 1) {
  CrossCheck check;
  for (const PlainLog& log : logs) {
    std::vector<QsoReading> readings;
    // A reading holds views into its line, so `line` has to be a reference into `logs`. A copy
    // made for each turn of the loop would be gone before the check runs.
    for (const std::string& line : log.lines) readings.push_back(ReadQsoLine(line));
    check.AddLog(log.call, readings);
  }
  // A run first with the other choice: each run must start from the minutes as written.
  check.Run(window_minutes, clock_fit == ClockFit::kFit ? ClockFit::kNone : ClockFit::kFit);
  // All the answers below are read after this second run, so anything left over from the first,
  // such as shifted minutes or a partner already taken, would show up as a difference from the
  // expected verdicts.
  check.Run(window_minutes, clock_fit, threads);

  EngineAnswers answers;
  for (std::uint32_t log = 0; log < check.LogCount(); ++log) {
    // The reference is good only until the next emplace_back on the same vector, which comes with
    // the next log. The same holds for the other references taken in these loops.
    std::vector<PlainVerdict>& verdicts = answers.verdicts.emplace_back();
    for (std::uint32_t line = 0; line < check.LineCount(log); ++line) {
      const LinePlace place{log, line};
      PlainVerdict& verdict = verdicts.emplace_back();
      verdict.status = StatusWord(check.Status(place));
      const std::optional<LinePlace> partner = check.Partner(place);
      if (partner) verdict.partner = PlainPlace{partner->log, partner->line};
      // Both details lean on the engine giving a partner with these two statuses. The call is
      // taken as the partner's log wrote it, so a log entered as "Ua9qcb" gives "Ua9qcb" and not
      // the folded form.
      if (check.Status(place) == CheckStatus::kBustedCall) verdict.detail = logs[partner->log].call;
      if (check.Status(place) == CheckStatus::kBustedExchange) {
        // What this line received is set against what the partner's line sent, each as written: a
        // line with 61 whose partner sent 16 gives "logged 61, sent 16".
        verdict.detail = "logged " + std::string(check.ReceivedExchange(place)) + ", sent " +
                         std::string(check.SentExchange(*partner));
      }
    }
    std::vector<PlainPlace>& copied_wrong = answers.copied_wrong.emplace_back();
    for (const LinePlace& place : check.CopiedWrong(log)) {
      copied_wrong.push_back({place.log, place.line});
    }
    answers.counts.push_back(check.CountStatuses(log));
    answers.clock_offsets.push_back(check.ClockOffset(log));
  }
  for (const MissingLog& missing : check.MissingLogs()) {
    answers.missing_logs.push_back({missing.call, missing.logs, missing.lines});
  }
  return answers;
}

// "status", "status @log.line" or "status @log.line (detail)".
std::vector<std::vector<std::string>> Described(const PlainVerdicts& verdicts) {
  // Turning verdicts into text lets a fixture state them as short strings, and lets a failed
  // comparison print something readable.
  std::vector<std::vector<std::string>> described;
  for (const std::vector<PlainVerdict>& log : verdicts) {
    std::vector<std::string>& lines = described.emplace_back();
    for (const PlainVerdict& verdict : log) {
      std::string text = verdict.status;
      // Partner numbers count from zero: the first line of the second log is "@1.0".
      if (verdict.partner) {
        text += " @" + std::to_string(verdict.partner->first) + "." +
                std::to_string(verdict.partner->second);
      }
      if (!verdict.detail.empty()) text += " (" + verdict.detail + ")";
      lines.push_back(text);
    }
  }
  return described;
}

// Of lines as Described.
StatusCounts CountsOf(const std::vector<std::string>& lines) {
  // The braces start every count at zero, and a status that never occurs must stay at zero for the
  // comparison with the engine's counts.
  StatusCounts counts{};
  for (const std::string& line : lines) {
    // Cuts at " @" and not at the first blank, because status words have blanks of their own:
    // "busted call @1.0 (UA9QCB)" gives "busted call". Without a partner find returns npos, and
    // substr then keeps the whole text, as for "not in log".
    const std::string status = line.substr(0, line.find(" @"));
    for (std::size_t kind = 0; kind < kCheckStatusCount; ++kind) {
      // A word that matches no status is counted nowhere, so a misspelt expectation shows as a
      // total that is one short.
      if (status == StatusWord(static_cast<CheckStatus>(kind))) ++counts[kind];
    }
  }
  return counts;
}

// Bare status words hold no " @", so they pass through the overload for described lines unchanged.
StatusCounts CountsOf(const std::vector<PlainVerdict>& verdicts) {
  std::vector<std::string> statuses;
  for (const PlainVerdict& verdict : verdicts) statuses.push_back(verdict.status);
  return CountsOf(statuses);
}

// The words matter beyond this test: the fixtures spell their expectations with them, and CountsOf
// finds a status by comparing with StatusWord. Only the three statuses that blame the line itself
// are removed; a unique call, a missing log or an unchecked line is kept.
TEST(CrossCheck, NamesEachStatusAndRemovesTheLinesCopiedWrongOrMissing) {
  const struct {
    CheckStatus status;
    std::string word;
    bool removed;
  } cases[] = {
      {CheckStatus::kOk, "ok", false},
      {CheckStatus::kNotInLog, "not in log", true},
      {CheckStatus::kBustedCall, "busted call", true},
      {CheckStatus::kBustedExchange, "busted exchange", true},
      {CheckStatus::kUnique, "unique", false},
      {CheckStatus::kNoLog, "no log", false},
      {CheckStatus::kUnchecked, "unchecked", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatusWord(c.status), c.word);
    EXPECT_EQ(IsRemoved(c.status), c.removed) << c.word;
  }
}

TEST(CrossCheck, RefusesASecondLogOfACallsignWithoutCase) {
  CrossCheck check;
  check.AddLog("RA3ABC", {});
  // The same call in another case is the same station. Two logs for it would leave a line that
  // names the call with two places to look for its partner.
  EXPECT_THROW(check.AddLog("ra3abc", {}), std::invalid_argument);
  // The refused log must leave nothing behind, since an extra entry would shift the numbers of the
  // logs added after it.
  EXPECT_EQ(check.LogCount(), 1u);
  EXPECT_TRUE(check.HasLog("Ra3Abc"));
  // A call is matched whole, so the beginning of a known call is not found.
  EXPECT_FALSE(check.HasLog("RA3AB"));
}

// One contest written out by hand. `expected` must have one list for each log and one text for
// each line, in the same order as `logs`, because it is compared whole and is also indexed by log
// number.
struct Fixture {
  std::string name;
  // The greatest difference in minutes at which two lines still pair, itself included: with 5, the
  // times 0834 and 0839 pair and 0834 and 0840 do not.
  long long window_minutes;
  std::vector<PlainLog> logs;
  std::vector<std::vector<std::string>> expected;  // per log, per line, as Described
};

// Two stations, RA3ABC and UA9QCB, and sometimes a third, working each other.
const Fixture kFixtures[] = {
    {"an exact pair",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.0"}, {"ok @0.0"}}},
    {"clocks the window apart",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0839 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.0"}, {"ok @0.0"}}},
    {"clocks a minute more than the window apart",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0840 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"not in log"}, {"not in log"}}},
    {"clocks apart across midnight",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 2358 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-13 0002 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.0"}, {"ok @0.0"}}},
    {"no window",
     0,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-12-12 0840 RA3ABC 599 18 UA9QCB 599 19"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16",
        "QSO: 14025 CW 2026-12-12 0841 UA9QCB 599 19 RA3ABC 599 18"}}},
     {{"ok @1.0", "not in log"}, {"ok @0.0", "not in log"}}},
    // Minute 2^32 since 0001-01-01 is 8167-02-16 04:16: the pairs on either side of it.
    {"clocks apart across minute 2^32",
     1,
     {{"RA3ABC",
       {"QSO: 14025 CW 8167-02-16 0415 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 7025 CW 8167-02-16 0415 RA3ABC 599 18 UA9QCB 599 19"}},
      {"UA9QCB",
       {"QSO: 14025 CW 8167-02-16 0416 UA9QCB 599 17 RA3ABC 599 16",
        "QSO: 7025 CW 8167-02-16 0417 UA9QCB 599 19 RA3ABC 599 18"}}},
     {{"ok @1.0", "not in log"}, {"ok @0.0", "not in log"}}},
    {"another band",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 7025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"not in log"}, {"not in log"}}},
    {"another frequency of the same band",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14074 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.0"}, {"ok @0.0"}}},
    {"another mode",
     5,
     {{"RA3ABC", {"QSO: 14250 CW 2026-12-12 0834 RA3ABC 59 16 UA9QCB 59 17"}},
      {"UA9QCB", {"QSO: 14250 PH 2026-12-12 0834 UA9QCB 59 17 RA3ABC 59 16"}}},
     {{"not in log"}, {"not in log"}}},
    {"SSB, USB and LSB against PH",
     5,
     {{"RA3ABC",
       {"QSO: 14250 SSB 2026-12-12 0834 RA3ABC 59 16 UA9QCB 59 17",
        "QSO: 14250 usb 2026-12-12 0900 RA3ABC 59 18 UA9QCB 59 19"}},
      {"UA9QCB",
       {"QSO: 14250 PH 2026-12-12 0834 UA9QCB 59 17 RA3ABC 59 16",
        "QSO: 14250 LSB 2026-12-12 0900 UA9QCB 59 19 RA3ABC 59 18"}}},
     {{"ok @1.0", "ok @1.1"}, {"ok @0.0", "ok @0.1"}}},
    {"the earlier log's lines taken in order of minute, not of line",
     5,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0810 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-12-12 0800 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0805 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"not in log", "ok @1.0"}, {"ok @0.1"}}},
    {"the later log's first free line by minute, neither the nearest nor the first written",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0804 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2026-12-12 0806 UA9QCB 599 17 RA3ABC 599 16",
        "QSO: 14025 CW 2026-12-12 0800 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.1"}, {"not in log", "ok @0.0"}}},
    {"one station working another twice",
     5,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0800 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-12-12 0830 RA3ABC 599 18 UA9QCB 599 19"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2026-12-12 0831 UA9QCB 599 19 RA3ABC 599 18",
        "QSO: 14025 CW 2026-12-12 0801 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.1", "ok @1.0"}, {"ok @0.1", "ok @0.0"}}},
    {"a repeat in the same minute, the earlier line paired",
     5,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0800 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-12-12 0800 RA3ABC 599 16 UA9QCB 599 71"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0800 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.0", "not in log"}, {"ok @0.0"}}},
    {"a busted call by one character changed",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"ok @0.0"}}},
    {"a busted call by one character added",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QXCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"ok @0.0"}}},
    {"a busted call by one character removed",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9CB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"ok @0.0"}}},
    {"two characters changed are no busted call",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QDD 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"unique"}, {"not in log"}}},
    {"the nearer of two busted-call candidates",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCC 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0838 UA9QCB 599 17 RA3ABC 599 16"}},
      {"UA9QCD", {"QSO: 14025 CW 2026-12-12 0836 UA9QCD 599 17 RA3ABC 599 16"}}},
     {{"busted call @2.0 (UA9QCD)"}, {"not in log"}, {"ok @0.0"}}},
    {"the earlier log of two busted-call candidates as near",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCC 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0832 UA9QCB 599 17 RA3ABC 599 16"}},
      {"UA9QCD", {"QSO: 14025 CW 2026-12-12 0836 UA9QCD 599 17 RA3ABC 599 16"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"ok @0.0"}, {"not in log"}}},
    {"the earlier line of two busted-call candidates as near",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2026-12-12 0836 UA9QCB 599 17 RA3ABC 599 16",
        "QSO: 14025 CW 2026-12-12 0832 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"ok @0.0", "not in log"}}},
    {"no busted call outside the window",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0840 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"unique"}, {"not in log"}}},
    {"no busted call when the other station logged another call",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABD 599 16"}}},
     {{"unique"}, {"unique"}}},
    {"the busted call's partner judged by its exchange",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 61"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"busted exchange @0.0 (logged 61, sent 16)"}}},
    {"a line taken as a partner not looked at again",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}},
      {"RA3ABD", {"QSO: 14025 CW 2026-12-12 0834 RA3ABD 599 18 UA9QCB 599 17"}}},
     {{"busted call @1.0 (UA9QCB)"}, {"ok @0.0"}, {"not in log"}}},
    {"the own call logged for a station one edit from it",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 RA3ABC 599 17"}},
      {"RA3ABD", {"QSO: 14025 CW 2026-12-12 0834 RA3ABD 599 17 RA3ABC 599 16"}}},
     {{"busted call @1.0 (RA3ABD)"}, {"ok @0.0"}}},
    {"the own call logged, worked by another log",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 RA3ABC 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"no log"}, {"not in log"}}},
    {"a busted exchange",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 71"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"busted exchange @1.0 (logged 71, sent 17)"}, {"ok @0.0"}}},
    {"exchanges compared with ASCII letters folded only",
     5,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 mo UA9QCB 599 ab",
        "QSO: 14025 CW 2026-12-12 0900 RA3ABC 599 mo UA9QCB 599 \xE0\xE1"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 AB RA3ABC 599 MO",
        "QSO: 14025 CW 2026-12-12 0900 UA9QCB 599 \xC0\xC1 RA3ABC 599 MO"}}},
     {{"ok @1.0", "busted exchange @1.1 (logged \xE0\xE1, sent \xC0\xC1)"},
      {"ok @0.0", "ok @0.1"}}},
    {"not in log",
     5,
     {{"RA3ABC", {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 DL1XYZ 599 16"}}},
     {{"not in log"}, {"unique"}}},
    {"unique against no log, unchecked lines not counted",
     5,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 ZZ1ZZ 599 17",
        "QSO: 14025 CW 2026-12-12 0835 RA3ABC 599 16 YY1YY 599 17",
        "QSO: 7025 CW 2026-12-12 0836 RA3ABC 599 16 ZZ1ZZ 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-02-29 0834 UA9QCB 599 17 ZZ1ZZ 599 16"}},
      {"DL1XYZ", {"QSO: 21025 CW 2026-12-12 0900 DL1XYZ 599 17 yy1yy 599 16"}}},
     {{"unique", "no log", "unique"}, {"unchecked"}, {"no log"}}},
    {"lower-case calls",
     5,
     {{"ra3abc",
       {"qso: 14025 cw 2026-12-12 0834 ra3abc 599 16 ua9qcb 599 17",
        "qso: 14025 cw 2026-12-12 0900 ra3abc 599 18 ua9qcd 599 19"}},
      {"Ua9qcb",
       {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 Ra3Abc 599 16",
        "QSO: 14025 CW 2026-12-12 0900 UA9QCB 599 19 RA3ABC 599 18"}}},
     {{"ok @1.0", "busted call @1.1 (Ua9qcb)"}, {"ok @0.0", "ok @0.1"}}},
    {"bad dates and times and short lines unchecked",
     5,
     {{"RA3ABC",
       {"QSO: 14025 CW 2026-02-29 0834 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2024-02-29 0834 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-13-01 0834 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-12-12 2460 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16", "QSO: 14025 CW 2026-12-12"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2024-02-29 0834 UA9QCB 599 17 RA3ABC 599 16",
        "QSO: 14025 CW 2026-02-29 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"unchecked", "ok @1.0", "unchecked", "unchecked", "unchecked", "unchecked"},
      {"ok @0.1", "unchecked"}}},
    {"a decimal frequency split in two",
     5,
     {{"RA3ABC", {"QSO: 14025 5 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"unchecked"}, {"not in log"}}},
    {"a frequency outside the table a band of its own",
     5,
     {{"RA3ABC",
       {"QSO: 7 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17",
        "QSO: 50 CW 2026-12-12 0900 RA3ABC 599 16 UA9QCB 599 17"}},
      {"UA9QCB",
       {"QSO: 7 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16",
        "QSO: 50000 CW 2026-12-12 0900 UA9QCB 599 17 RA3ABC 599 16"}}},
     {{"ok @1.0", "not in log"}, {"ok @0.0", "not in log"}}},
};

// Runs without clock fitting, which is the default of CheckWithEngine, so the verdicts follow from
// the minutes as written.
TEST(CrossCheck, JudgesEachFixtureContestByTheRules) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.name);
    // The checks in this loop are EXPECT and not ASSERT, so one failing fixture does not hide the
    // results of those after it; the trace above gives its name.
    const EngineAnswers engine = CheckWithEngine(fixture.logs, fixture.window_minutes);
    EXPECT_EQ(Described(engine.verdicts), fixture.expected);
    // The model must read the rules the same way, or the random contests prove nothing.
    const PlainVerdicts model =
        test_support::CrossCheckPlainly(fixture.logs, fixture.window_minutes).verdicts;
    EXPECT_EQ(Described(model), fixture.expected) << "the model";
    for (std::size_t log = 0; log < fixture.logs.size(); ++log) {
      // The counts are worked out from the hand-written texts, which keeps this check independent
      // of the verdicts the engine gave.
      EXPECT_EQ(engine.counts[log], CountsOf(fixture.expected[log])) << "log " << log;
      // No fixture writes out who copied whom wrong. The list is derived from the model's
      // verdicts, which the check above compares with the fixture's own.
      EXPECT_EQ(engine.copied_wrong[log], test_support::CopiedWrongPlainly(model, log))
          << "log " << log;
    }
  }
}

// The list belongs to the station that was copied wrong, while the places in it lie in the logs of
// the stations that made the error. The contest has one error of each kind, a call and an
// exchange, so that both are seen to be listed.
TEST(CrossCheck, ListsForEachStationTheLinesOfThoseWhoCopiedItWrong) {
  const std::vector<PlainLog> logs = {
      {"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCD 599 17",
        "QSO: 14025 CW 2026-12-12 0840 RA3ABC 599 16 DL1XYZ 599 18"}},
      {"UA9QCB", {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 RA3ABC 599 16"}},
      {"DL1XYZ", {"QSO: 14025 CW 2026-12-12 0840 DL1XYZ 599 18 RA3ABC 599 61"}},
  };
  const EngineAnswers engine = CheckWithEngine(logs, 5);
  // RA3ABC copied UA9QCB's call wrong; DL1XYZ copied RA3ABC's exchange wrong.
  EXPECT_EQ(engine.copied_wrong[0], (std::vector<PlainPlace>{{2, 0}}));
  // The line is RA3ABC's first, which has UA9QCD where the log of UA9QCB holds the matching
  // contact.
  EXPECT_EQ(engine.copied_wrong[1], (std::vector<PlainPlace>{{0, 0}}));
  // RA3ABC logged 18 from DL1XYZ, and 18 is what DL1XYZ sent. DL1XYZ's own error goes into
  // RA3ABC's list and not into its own.
  EXPECT_EQ(engine.copied_wrong[2], std::vector<PlainPlace>{});
}

// "YYYY-MM-DD HHMM" of a minute counted from 2026-11-01 00:00.
std::string QsoTime(long long minute) {
  using namespace std::chrono;
  // The minute must not be negative. Division rounds toward zero, so -1 would stay on the first
  // day and its remainder would print as "00-1". Minute 2160 is one day and 720 minutes, which
  // gives "2026-11-02 1200".
  const sys_days day = sys_days(2026y / November / 1) + days(minute / 1440);
  const year_month_day date(day);
  // The text takes 15 characters and the closing zero, so 32 leaves room to spare.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                minute % 1440 / 60, minute % 60);
  return text;
}

// The lines of UA9QCB's log that answer one line of RA3ABC's: at these minutes from it, on
// this frequency and mode (RA3ABC's line is on 14025 CW).
struct Answers {
  // Signed: negative minutes put the answer before RA3ABC's line. Several entries give one line
  // several answers to choose from, and an empty list leaves it with none.
  std::vector<int> minutes_from;
  std::string frequency = "14025";
  std::string mode = "CW";
};

// Each answers `count` times.
std::vector<Answers> Times(std::size_t count, const Answers& answers) {
  return std::vector<Answers>(count, answers);
}

// Order is kept, and it matters: the position of an entry decides the day of its contact. Taking
// `a` by value lets the sum be built in the copy and returned.
std::vector<Answers> operator+(std::vector<Answers> a, const std::vector<Answers>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// RA3ABC's log worked UA9QCB once every three days at noon, and UA9QCB's answers: a line of
// RA3ABC's is nearer to its own answers than to any other.
std::vector<PlainLog> AnsweredContest(const std::vector<Answers>& answers) {
  // RA3ABC is log 0, and its line i belongs to answers[i]. UA9QCB's line numbers do not follow i
  // once an entry has more or fewer than one answer.
  std::vector<PlainLog> logs = {{"RA3ABC", {}}, {"UA9QCB", {}}};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // Contacts lie 4320 minutes apart, so an answer 1441 minutes late is still 2879 from the next
    // contact. The first is at minute 2160 and not 720, which leaves room for an answer a whole
    // day early: 2160 - 1440 is minute 720, still not negative, as QsoTime requires.
    const long long minute = static_cast<long long>(i) * 3 * 1440 + 12 * 60 + 1440;
    logs[0].lines.push_back("QSO: 14025 CW " + QsoTime(minute) + " RA3ABC 599 16 UA9QCB 599 17");
    // The offset goes only into UA9QCB's time. A late answer therefore means that RA3ABC's clock
    // is behind, and its fitted offset comes out positive.
    for (const int from : answers[i].minutes_from) {
      logs[1].lines.push_back("QSO: " + answers[i].frequency + " " + answers[i].mode + " " +
                              QsoTime(minute + from) + " UA9QCB 599 17 RA3ABC 599 16");
    }
  }
  return logs;
}

// Each case moves one condition of the fit just across its limit: ten lines with an answer, half
// of them within the window of the median, a median beyond the window, and an answer at most a day
// away on the same band and mode.
TEST(CrossCheck, FitsALogsClockByTheMedianOfItsNearestDifferences) {
  // The inner braces are the list of minutes, so this is one answer, 60 minutes after the line, on
  // the default frequency and mode.
  const Answers hour_late{{60}};
  // In "exactly half" the sorted differences are 0, 60 five times, 200, 300, 400 and 500. The
  // fifth of the ten, the lower middle, is 60, and five lie within 5 minutes of it, so 60 stands.
  // In "one fewer than half" the fifth is again 60, but only four lie near it, so the offset stays
  // 0.
  const struct {
    std::string name;
    long long window_minutes;
    std::vector<Answers> answers;
    long long offset;  // RA3ABC's
  } cases[] = {
      {"ten lines fit", 5, Times(10, hour_late), 60},
      {"nine lines do not", 5, Times(9, hour_late), 0},
      {"exactly half within the window of the median", 5,
       Times(5, hour_late) + std::vector<Answers>{{{0}}, {{200}}, {{300}}, {{400}}, {{500}}}, 60},
      {"one fewer than half", 5,
       Times(4, hour_late) +
           std::vector<Answers>{{{-100}}, {{0}}, {{200}}, {{300}}, {{400}}, {{500}}},
       0},
      {"the lower middle of an even count", 5, Times(5, {{10}}) + Times(5, {{50}}), 10},
      {"the window's own minutes are no offset", 5, Times(10, {{5}}), 0},
      {"a minute past the window is", 5, Times(10, {{-6}}), -6},
      {"with no window a minute is", 0, Times(10, {{1}}), 1},
      {"of two answers as near, the smaller difference", 5, Times(10, {{7, -7}}), -7},
      {"of two answers, the nearer", 5, Times(10, {{-9, 8}}), 8},
      {"an answer a day away counts", 5, Times(9, hour_late) + Times(1, {{-1440}}), 60},
      {"one a minute farther does not", 5, Times(9, hour_late) + Times(1, {{1441}}), 0},
      {"an answer on another band does not", 5, Times(9, hour_late) + Times(1, {{60}, "7025"}), 0},
      {"nor in another mode", 5, Times(9, hour_late) + Times(1, {{60}, "14025", "PH"}), 0},
      {"another frequency of the same band does", 5,
       Times(9, hour_late) + Times(1, {{60}, "14074"}), 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlainLog> logs = AnsweredContest(c.answers);
    const EngineAnswers engine = CheckWithEngine(logs, c.window_minutes, ClockFit::kFit);
    EXPECT_EQ(engine.clock_offsets[0], c.offset);
    const test_support::PlainCheck model =
        test_support::CrossCheckPlainly(logs, c.window_minutes, PlainClockFit::kFit);
    EXPECT_EQ(model.clock_offsets[0], c.offset) << "the model";
    // The cases state RA3ABC's offset only. UA9QCB's has no expected figure, so here the engine
    // and the model are held to each other for both logs.
    EXPECT_EQ(engine.clock_offsets, model.clock_offsets);
    // An offset may be right and still be applied wrongly, so the verdicts reached with the
    // shifted minutes are compared as well.
    EXPECT_EQ(Described(engine.verdicts), Described(model.verdicts));
  }
}

// RA3ABC's clock an hour fast: it worked UA9QCB and DL1XYZ twelve times each, five hours apart,
// and they worked each other twenty-four times.
std::vector<PlainLog> OneClockAnHourFast() {
  // The twenty-four contacts between UA9QCB and DL1XYZ keep those two clocks unfitted. Each has 24
  // differences of 0 against 12 of 60 with RA3ABC, so the median of its 36 is 0. RA3ABC sees -60
  // on all of its 24 lines.
  std::vector<PlainLog> logs = {{"RA3ABC", {}}, {"UA9QCB", {}}, {"DL1XYZ", {}}};
  const auto log = [&](std::size_t own, std::size_t other, long long minute) {
    // Only log 0 has its times moved. All exchanges are 16, so nothing but the clock can spoil a
    // pair.
    logs[own].lines.push_back("QSO: 14025 CW " + QsoTime(minute + (own == 0 ? 60 : 0)) + " " +
                              logs[own].call + " 599 16 " + logs[other].call + " 599 16");
  };
  // The steps of 150 minutes give 24 rounds and switch between the two partners, so RA3ABC meets
  // the same one every 300 minutes. A wrong match would be at least 240 minutes away, and the
  // nearest answer is always the true one, 60 minutes earlier.
  for (long long minute = 0; minute < 24 * 150; minute += 150) {
    const std::size_t other = minute / 150 % 2 == 0 ? 1 : 2;
    log(0, other, minute);
    log(other, 0, minute);
    // Ten minutes after the round's first contact, so these lines do not share a minute with it.
    log(1, 2, minute + 10);
    log(2, 1, minute + 10);
  }
  return logs;
}

TEST(CrossCheck, PairsTheLinesOfALogWhoseClockWasOffOnceItIsFitted) {
  const std::vector<PlainLog> logs = OneClockAnHourFast();
  const EngineAnswers fitted = CheckWithEngine(logs, 5, ClockFit::kFit);
  // An hour fast is corrected by -60. The other two must stay at 0, because moving them as well
  // would pull the pairs apart again.
  EXPECT_EQ(fitted.clock_offsets, (std::vector<long long>{-60, 0, 0}));
  const EngineAnswers unfitted = CheckWithEngine(logs, 5, ClockFit::kNone);
  EXPECT_EQ(unfitted.clock_offsets, (std::vector<long long>{0, 0, 0}));
  for (std::size_t log = 0; log < logs.size(); ++log) {
    SCOPED_TRACE(log);
    EXPECT_EQ(fitted.counts[log][static_cast<std::size_t>(CheckStatus::kOk)],
              logs[log].lines.size());
    // Without the fit all 24 lines of RA3ABC miss their partners by an hour, and each of the
    // others loses its 12 lines with RA3ABC. Their 24 lines with each other still pair.
    EXPECT_EQ(unfitted.counts[log][static_cast<std::size_t>(CheckStatus::kNotInLog)],
              log == 0 ? 24u : 12u);
  }
}

// Calls are counted without regard to case, and a call that has a log is never listed, which is
// why the lower-case ua9qcb is absent. YY1YY has one line in RA3ABC's log, written in lower case,
// and three in UA9QCB's: two logs, four lines. UU1UU and WW1WW are equal in both counts and stand
// in order of call.
TEST(CrossCheck, ListsTheCallsWorkedByTwoLogsOrMoreThatSentNoLog) {
  const std::vector<PlainLog> logs = {
      {"RA3ABC",
       {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 ZZ1ZZ 599 17",
        "QSO: 14025 CW 2026-12-12 0835 RA3ABC 599 16 yy1yy 599 17",
        "QSO: 7025 CW 2026-12-12 0836 RA3ABC 599 16 ZZ1ZZ 599 17",
        "QSO: 7025 CW 2026-12-12 0837 RA3ABC 599 16 XX1XX 599 17",
        "QSO: 7025 CW 2026-12-12 0838 RA3ABC 599 16 ua9qcb 599 17",
        "QSO: 7025 CW 2026-12-12 0839 RA3ABC 599 16 VV1VV 599 17",
        "QSO: 7025 CW 2026-12-12 0840 RA3ABC 599 16 UU1UU 599 17"}},
      {"UA9QCB",
       {"QSO: 14025 CW 2026-12-12 0834 UA9QCB 599 17 ZZ1ZZ 599 16",
        "QSO: 14025 CW 2026-12-12 0835 UA9QCB 599 17 YY1YY 599 16",
        "QSO: 14025 CW 2026-12-12 0836 UA9QCB 599 17 YY1YY 599 16",
        "QSO: 7025 CW 2026-12-12 0836 UA9QCB 599 17 YY1YY 599 16",
        "QSO: 14025 CW 2026-02-30 0837 UA9QCB 599 17 XX1XX 599 16",
        "QSO: 14025 CW 2026-12-12 0838 UA9QCB 599 17 WW1WW 599 16",
        "QSO: 14025 CW 2026-12-12 0839 UA9QCB 599 17 VV1VV 599 16"}},
      {"DL1XYZ",
       {"QSO: 14025 CW 2026-12-12 0834 DL1XYZ 599 17 WW1WW 599 16",
        "QSO: 14025 CW 2026-12-12 0835 DL1XYZ 599 17 RA3ABC 599 16",
        "QSO: 14025 CW 2026-12-12 0836 DL1XYZ 599 17 vv1vv 599 16",
        "QSO: 14025 CW 2026-12-12 0837 DL1XYZ 599 17 UU1UU 599 16"}},
  };
  // By logs, then lines, then call; XX1XX's second line is unchecked.
  const std::vector<PlainMissingLog> expected = {
      {"VV1VV", 3, 3}, {"YY1YY", 2, 4}, {"ZZ1ZZ", 2, 3}, {"UU1UU", 2, 2}, {"WW1WW", 2, 2}};
  EXPECT_EQ(CheckWithEngine(logs, 5).missing_logs, expected);
  // The model needs only the logs here: whether a call sent a log does not depend on the window or
  // on a fitted clock.
  EXPECT_EQ(test_support::MissingLogsPlainly(logs), expected) << "the model";
}

// What a random contest is made of.
struct ContestShape {
  // Must hold at least most_logs calls, or Logs() would fill up with empty ones, and no two that
  // differ only in case, as AddLog refuses the second.
  std::vector<std::string> calls;  // of the logs, each used once
  // All three limits can be reached. A contest may also have no contacts at all, which leaves
  // every log empty.
  std::size_t fewest_logs, most_logs, most_contacts;
  std::vector<std::string> frequencies, modes;
  std::vector<std::string> calls_logged_wrong;  // now and then logged for the right call
  // With 4, about a quarter of the lines take their call from calls_logged_wrong. That list also
  // holds right calls, so somewhat fewer end up wrong.
  std::size_t wrong_call_one_in;
  int minutes;  // the contacts' spread, from 08:30
};

// The minutes a log's clock may be off: whole hours, and odd minutes just past the window.
const std::vector<int> kClockErrors = {-120, -60, -7, -6, 6, 7, 13, 60, 120};

// Stations whose calls are one edit apart, on few bands and modes within a few minutes, so
// that pairs, busted calls, ties and every status come up often.
const ContestShape kManyStations = {
    {"UA9QCB", "UA9QCD", "UA9QC", "UA9QCBB", "UA9XCB", "RA3ABC", "RA3ABD", "RA3AB", "R3ABC", "A",
     ""},
    3,
    8,
    40,
    {"14025", "14074", "7025", "7", "14351"},
    {"CW", "cw", "SSB", "PH", "USB", "FM"},
    {"UA9QCB", "UA9QCD", "UA9QCE", "UA9QC", "RA3ABC", "RA3ABD", "RA3ABX", "ZZ1ZZ", "A", "B"},
    4,
    12};

// A few stations, all one edit from each other, working each other again and again on one
// band: long runs of busted calls competing for the same lines.
const ContestShape kCrowdedBand = {
    {"UA9QCB", "UA9QCD", "UA9QC", "UA9QCF"},           2, 3, 80, {"14025", "14074"}, {"CW", "cw"},
    {"UA9QCB", "UA9QCD", "UA9QC", "UA9QCF", "UA9QCE"}, 2, 12};

// A few stations working each other now and then over hours, most calls right: enough lines
// for a log's clock to be fitted, or to be just short of it.
const ContestShape kLongerContest = {{"UA9QCB", "RA3ABC", "DL1XYZ", "OH2ZZZ", "UA9QCD"},
                                     3,
                                     4,
                                     90,
                                     {"14025", "7025", "21025"},
                                     {"CW"},
                                     {"UA9QCE", "ZZ1ZZ", "YY1YY"},
                                     12,
                                     840};

// Draws contests from a seeded generator. Each draw moves the generator on, so adding, removing or
// reordering one changes every contest after it for the same seed, and with them the tallies that
// the random test demands.
class RandomContest {
 public:
  // The shape is kept by reference and must outlive the contest, as the constants above do; a
  // temporary passed here would be left dangling.
  RandomContest(const ContestShape& shape, unsigned seed) : shape_(shape), random_(seed) {}

  std::vector<PlainLog> Logs() {
    // A copy, since the shape is constant and is shared by all the contests made from it.
    std::vector<std::string> calls = shape_.calls;
    std::shuffle(calls.begin(), calls.end(), random_);
    // The logs are the first few of the shuffled calls. For kManyStations the number is 3 +
    // Below(6), which is 3 to 8.
    calls.resize(shape_.fewest_logs + Below(shape_.most_logs - shape_.fewest_logs + 1));
    std::vector<PlainLog> logs;
    // Emptied first, so that ClockErrors() matches the logs of this call only and can be indexed
    // by log number.
    clock_errors_.clear();
    for (const std::string& call : calls) {
      logs.push_back({InAnyCase(call), {}});
      // About one log in three has a wrong clock. The others stay at 0, so there are right clocks
      // for it to be measured against.
      clock_errors_.push_back(Below(3) == 0 ? OneOf(kClockErrors) : 0);
    }
    const std::size_t contacts = Below(shape_.most_contacts + 1);
    for (std::size_t contact = 0; contact < contacts; ++contact) {
      const std::size_t a = Below(logs.size());
      // May be the same log as `a`. The station then works itself, and both lines go into its own
      // log.
      const std::size_t b = Below(logs.size());
      const Contact both = RandomContact();
      // Each side leaves out its line about once in eight contacts, on its own draw. That is what
      // makes lines whose partner is missing from the other log, and now and then a contact nobody
      // logged.
      if (Below(8) != 0) {
        logs[a].lines.push_back(Line(logs[a].call, logs[b].call, both, false, clock_errors_[a]));
      }
      if (Below(8) != 0) {
        logs[b].lines.push_back(Line(logs[b].call, logs[a].call, both, true, clock_errors_[b]));
      }
    }
    return logs;
  }

  // From 0 to 5 minutes, so that exact matching, with no window at all, comes up too.
  long long Window() { return static_cast<long long>(Below(6)); }

  // Of the latest Logs(), per log: the minutes its clock is off.
  const std::vector<int>& ClockErrors() const { return clock_errors_; }

 private:
  // The contact as it happened, before either side writes it down. `exchange_a` is what the first
  // side sent and `exchange_b` what the second sent.
  struct Contact {
    std::string frequency, mode, date;
    int minute;
    std::string exchange_a, exchange_b;
  };

  // From 0 to count - 1. The count must not be 0, as the remainder would then be undefined; for
  // OneOf this means a list that is not empty.
  std::size_t Below(std::size_t count) { return random_() % count; }

  template <typename T>
  T OneOf(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  std::string InAnyCase(std::string text) {
    for (char& c : text) {
      // The draw stands first in the condition, so every character uses up one number whether or
      // not it is a capital letter.
      if (Below(4) == 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
  }

  Contact RandomContact() {
    // The parts of a braced list are evaluated from left to right, so the draws come in a fixed
    // order. About one date in twenty is another one: the next day, or 29 February 2026, which
    // does not exist and leaves the line unchecked. Among the exchanges "a" and "A" count as
    // equal, while "1" and "16" do not.
    return {OneOf(shape_.frequencies),
            OneOf(shape_.modes),
            Below(20) == 0 ? OneOf<std::string>({"2026-12-13", "2026-02-29"}) : "2026-12-12",
            static_cast<int>(Below(static_cast<std::size_t>(shape_.minutes))),
            OneOf<std::string>({"16", "17", "a", "A", "1"}),
            OneOf<std::string>({"16", "17", "a", "A", "1"})};
  }

  // One side's line of a contact, each field now and then logged wrong.
  std::string Line(const std::string& own_call, const std::string& other_call, Contact contact,
                   bool second_side, int clock_error) {
    // `contact` is this line's own copy. The line writes `exchange_a` as sent and `exchange_b` as
    // received, so the second side needs them the other way round.
    if (second_side) std::swap(contact.exchange_a, contact.exchange_b);
    // About one line in six describes some other contact altogether, with its own band, mode,
    // date, minute and exchanges. Such lines are the strays that compete for partners.
    if (Below(6) == 0) contact = RandomContact();
    const std::string worked =
        Below(shape_.wrong_call_one_in) == 0 ? OneOf(shape_.calls_logged_wrong) : other_call;
    // Within the day whatever the clock's error.
    const int minute = 8 * 60 + 30 + contact.minute + static_cast<int>(Below(3)) + clock_error;
    const std::string time = TwoDigits(minute / 60) + TwoDigits(minute % 60);
    std::string line = "QSO: " + contact.frequency + " " + contact.mode + " " + contact.date + " " +
                       time + " " + (own_call.empty() ? "NOCALL" : own_call) + " 599 " +
                       contact.exchange_a + " " + InAnyCase(worked.empty() ? "X" : worked) +
                       " 599 " + contact.exchange_b;
    // A lone digit at the end is read as a transmitter number: seven words follow the time, the
    // last is dropped, and the line reads the same as without it.
    if (Below(10) == 0) line += " 0";
    // Takes off the last word. If that was the added 0, the line is whole again; otherwise five
    // words remain after the time, ending in 599, which make no halves, and the line is unchecked.
    if (Below(30) == 0) line.resize(line.rfind(' '));
    return line;
  }

  // For 0 to 99 only: from 100 on, the first character would no longer be a digit.
  static std::string TwoDigits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
  }

  const ContestShape& shape_;
  std::mt19937 random_;
  std::vector<int> clock_errors_;
};

// The seed settles everything about a contest, so a failure can be repeated from the seed in the
// trace alone.
TEST(CrossCheck, AgreesWithThePlainRulesOnRandomContests) {
  const ContestShape* const shapes[] = {&kManyStations, &kCrowdedBand, &kLongerContest};
  std::map<std::string, int> statuses_seen;
  std::map<std::string, int> clocks_seen;
  for (unsigned seed = 1; seed <= 4500; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomContest contest(*shapes[seed % 3], seed);
    const std::vector<PlainLog> logs = contest.Logs();
    const long long window = contest.Window();
    // Half of the seeds fit the clocks. The remainders by 3 and by 4 are independent, so each
    // shape is run with and without the fit.
    const ClockFit clock_fit = seed % 4 < 2 ? ClockFit::kFit : ClockFit::kNone;
    // The thread count goes with the shape: one for kManyStations, two for kCrowdedBand and three
    // for kLongerContest. The model knows nothing of threads, so the answers must not depend on
    // their number.
    const EngineAnswers engine = CheckWithEngine(logs, window, clock_fit, 1 + seed % 3);
    const test_support::PlainCheck model =
        test_support::CrossCheckPlainly(logs, window, PlainFit(clock_fit));
    // ASSERT ends the test at the first contest that differs. The tallies below would mean little
    // after that, and thousands of later seeds would only bury the first difference.
    ASSERT_EQ(Described(engine.verdicts), Described(model.verdicts));
    ASSERT_EQ(engine.clock_offsets, model.clock_offsets);
    ASSERT_EQ(engine.missing_logs, test_support::MissingLogsPlainly(logs));
    for (std::size_t log = 0; log < logs.size(); ++log) {
      ASSERT_EQ(engine.copied_wrong[log], test_support::CopiedWrongPlainly(model.verdicts, log));
      ASSERT_EQ(engine.counts[log], CountsOf(model.verdicts[log]));
      for (const PlainVerdict& verdict : model.verdicts[log]) ++statuses_seen[verdict.status];
      // Without a fit the offset says nothing about the clock, so such contests stay out of the
      // clock tallies.
      if (clock_fit == ClockFit::kNone) continue;
      const bool clock_off = contest.ClockErrors()[log] != 0;
      const long long offset = model.clock_offsets[log];
      // Sorted by the offset found, and only for 0 by the true error as well: a nonzero offset
      // counts as fitted even if the clock was right. The bound is 55 and not 60 because a median
      // can fall a few minutes short of the hour, while the small errors go no higher than 13.
      ++clocks_seen[offset == 0                ? (clock_off ? "off, not fitted" : "right")
                    : std::llabs(offset) >= 55 ? "fitted by about an hour or more"
                                               : "fitted by minutes"];
      // The offset undoes the error, so the signs are opposite: a clock 60 minutes fast is fitted
      // exactly by -60.
      if (offset != 0 && offset == -contest.ClockErrors()[log]) ++clocks_seen["fitted exactly"];
    }
    statuses_seen["missing log"] += static_cast<int>(engine.missing_logs.size());
  }
  // Random contests that never reach a status would hold the engine to nothing there.
  for (std::size_t kind = 0; kind < kCheckStatusCount; ++kind) {
    const std::string status(StatusWord(static_cast<CheckStatus>(kind)));
    // Reading a status that never came up adds it to the map with 0, so it fails here as too rare
    // instead of being passed over.
    EXPECT_GE(statuses_seen[status], 100) << status;
  }
  EXPECT_GE(statuses_seen["missing log"], 100);
  for (const std::string clock :
       {"right", "off, not fitted", "fitted by about an hour or more", "fitted by minutes"}) {
    EXPECT_GE(clocks_seen[clock], 100) << clock;
  }
  // Rarer: a minute or two of each side's own error moves the median off the clock's.
  EXPECT_GE(clocks_seen["fitted exactly"], 30);
}

}  // namespace
}  // namespace cross_check
