/*
 * Pairs QSO lines across logs by plain nested loops and gives each line a verdict. Lines are first
 * read into words, band, mode and minute; the check then optionally corrects the logs' clocks,
 * joins exact matches, tries calls one character off among the lines left over, and last names the
 * statuses. The order matters: a line paired in one stage is no longer free in the next, and
 * statuses read the finished pairs. The list of wrongly copied lines is drawn from those verdicts,
 * while the list of missing logs needs only the logs themselves.
 */
#include "test_support/cross_check_model.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace test_support {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) {
    if ('a' <= c && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// Gives the band's name for a number within its limits, both ends included, and otherwise the text
// in upper case, so equal unknown values still match. "7025" gives "40m", while "7350" stays
// "7350".
std::string PlainBand(const std::string& frequency) {
  struct Band {
    long long lowest, highest;
    const char* name;
  };
  const Band bands[] = {{1800, 2000, "160m"},  {3500, 4000, "80m"},   {7000, 7300, "40m"},
                        {10100, 10150, "30m"}, {14000, 14350, "20m"}, {18068, 18168, "17m"},
                        {21000, 21450, "15m"}, {24890, 24990, "12m"}, {28000, 29700, "10m"},
                        {50000, 54000, "6m"}};
  if (IsNumber(frequency)) {
    // Leading zeros go first so that the length bounds the value: "07025" is still 40m, and fewer
    // than 18 digits always fit a long long, so stoll cannot throw.
    std::string digits = frequency;
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    if (digits.size() < 18) {
      const long long khz = std::stoll(digits);
      for (const Band& band : bands) {
        if (band.lowest <= khz && khz <= band.highest) return band.name;
      }
    }
  }
  return Upper(frequency);
}

// Folds the three sideband names into "PH", so a line logged as USB matches one logged as PH.
std::string PlainMode(const std::string& mode) {
  const std::string upper = Upper(mode);
  return upper == "SSB" || upper == "USB" || upper == "LSB" ? "PH" : upper;
}

// Counts minutes from 0001-01-01 00:00, so 0001-01-02 at 0130 gives 1440 + 90 = 1530. The sizes
// are tested before the substrings are taken and the digits before stoi, which would throw on a
// text without any.
std::optional<long long> PlainMinute(const std::string& date, const std::string& time) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !IsNumber(date.substr(0, 4)) ||
      !IsNumber(date.substr(5, 2)) || !IsNumber(date.substr(8, 2)) || time.size() != 4 ||
      !IsNumber(time)) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day day{year(std::stoi(date.substr(0, 4))),
                           month(static_cast<unsigned>(std::stoi(date.substr(5, 2)))),
                           std::chrono::day(static_cast<unsigned>(std::stoi(date.substr(8, 2))))};
  const int hour = std::stoi(time.substr(0, 2));
  const int minute = std::stoi(time.substr(2, 2));
  if (day.year() < year(1) || !day.ok() || hour > 23 || minute > 59) return std::nullopt;
  const long long days = (sys_days(day) - sys_days(year(1) / January / 1)).count();
  return days * 24 * 60 + hour * 60 + minute;
}

// The fewest characters changed, added or removed to turn one text into the other.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  // distance[i][j] is the cost of turning the first i characters of `a` into the first j of `b`.
  // Against an empty text that is the other's length, which fills the first row and column.
  std::vector<std::vector<std::size_t>> distance(a.size() + 1,
                                                 std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) distance[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) distance[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The cheapest of removing a character, adding one, or changing one, the last being free
      // when the two are equal.
      distance[i][j] = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1,
                                 distance[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    }
  }
  return distance[a.size()][b.size()];
}

}  // namespace

// Fills the result as far as the line allows: fewer than five words leave only `words`, unusable
// halves leave the flags false, and a bad date or time keeps the halves but leaves the line not
// checkable.
PlainQsoLine ReadQsoLinePlainly(const std::string& line) {
  PlainQsoLine qso;
  std::string word;
  // The added blank ends the last word, which would otherwise never be stored.
  for (const char c : line + " ") {
    if (std::string_view(" .,!?\t").find(c) == std::string_view::npos) {
      word += c;
    } else if (!word.empty()) {
      qso.words.push_back(word);
      word.clear();
    }
  }
  if (qso.words.size() < 5) return qso;
  std::vector<std::string> halves(qso.words.begin() + 5, qso.words.end());
  // An odd count cannot be split into two equal halves, so a lone digit at the end is taken as
  // extra and dropped.
  if (halves.size() % 2 == 1 && halves.back().size() == 1 && IsNumber(halves.back())) {
    halves.pop_back();
  }
  if (halves.size() % 2 == 1 || halves.size() < 4) return qso;
  qso.has_halves = true;
  // Each half is a call followed by its exchange. From "R1A 59 001 R2B 59 002" the sent exchange
  // is "001", the worked call "R2B" and the received exchange "002"; the words between are not
  // compared.
  qso.sent_exchange = halves[halves.size() / 2 - 1];
  qso.worked = halves[halves.size() / 2];
  qso.received_exchange = halves.back();
  const std::optional<long long> minute = PlainMinute(qso.words[3], qso.words[4]);
  if (!minute) return qso;
  qso.checkable = true;
  qso.band = PlainBand(qso.words[1]);
  qso.mode = PlainMode(qso.words[2]);
  qso.minute = *minute;
  return qso;
}

PlainCheck CrossCheckPlainly(const std::vector<PlainLog>& logs, long long window_minutes,
                             PlainClockFit clock_fit) {
  std::vector<std::string> calls;
  std::vector<std::vector<PlainQsoLine>> qsos(logs.size());
  PlainCheck check{PlainVerdicts(logs.size()), std::vector<long long>(logs.size(), 0)};
  PlainVerdicts& verdicts = check.verdicts;
  std::vector<std::vector<bool>> busted_call(logs.size());
  std::vector<std::vector<std::string>> worked_calls(logs.size());  // upper-cased
  for (std::size_t log = 0; log < logs.size(); ++log) {
    calls.push_back(Upper(logs[log].call));
    for (const std::string& line : logs[log].lines) {
      qsos[log].push_back(ReadQsoLinePlainly(line));
      // Kept in step with `qsos`, line for line, so the loops below compare calls without regard
      // to case by plain equality.
      worked_calls[log].push_back(Upper(qsos[log].back().worked));
    }
    verdicts[log].resize(qsos[log].size());
    busted_call[log].resize(qsos[log].size());
  }
  const auto worked = [&](std::size_t log, std::size_t line) -> const std::string& {
    return worked_calls[log][line];
  };

  // Clock offsets, every log's from the minutes as written; then every minute shifted.
  if (clock_fit == PlainClockFit::kFit) {
    // Offsets are only collected here. Shifting a log's minutes at once would make the result for
    // later logs depend on the order of the logs.
    for (std::size_t l_log = 0; l_log < logs.size(); ++l_log) {
      std::vector<long long> differences;
      for (std::size_t l = 0; l < qsos[l_log].size(); ++l) {
        const PlainQsoLine& line = qsos[l_log][l];
        if (!line.checkable) continue;
        for (std::size_t b = 0; b < logs.size(); ++b) {
          if (b == l_log || calls[b] != worked(l_log, l)) continue;
          // One line gives at most one difference per other log: the closest line there on the
          // same band and mode that names this log, up to a day (1440 minutes) away.
          std::optional<long long> nearest;
          for (std::size_t m = 0; m < qsos[b].size(); ++m) {
            const PlainQsoLine& other = qsos[b][m];
            const long long d = other.minute - line.minute;
            if (!other.checkable || worked(b, m) != calls[l_log] || other.band != line.band ||
                other.mode != line.mode || std::llabs(d) > 1440) {
              continue;
            }
            // A tie goes to the earlier time: of -5 and +5, -5 is kept.
            if (!nearest || std::llabs(d) < std::llabs(*nearest) ||
                (std::llabs(d) == std::llabs(*nearest) && d < *nearest)) {
              nearest = d;
            }
          }
          if (nearest) differences.push_back(*nearest);
        }
      }
      // Too few differences to judge a clock by; the offset stays 0.
      if (differences.size() < 10) continue;
      std::sort(differences.begin(), differences.end());
      // For an even count this is the lower of the two middle values, for 10 the fifth, so the
      // offset is a difference that really occurred.
      const long long median = differences[(differences.size() - 1) / 2];
      std::size_t within_window = 0;
      for (const long long d : differences) {
        if (std::llabs(d - median) <= window_minutes) ++within_window;
      }
      // The median counts only when at least half the differences lie within the window around it,
      // and when it is too large for the window to absorb. With a window of 5 and a median of 60,
      // 6 of 12 differences near 60 are enough.
      if (2 * within_window >= differences.size() && std::llabs(median) > window_minutes) {
        check.clock_offsets[l_log] = median;
      }
    }
    for (std::size_t log = 0; log < logs.size(); ++log) {
      for (PlainQsoLine& line : qsos[log]) line.minute += check.clock_offsets[log];
    }
  }
  const auto partner = [&](std::size_t log, std::size_t line) -> std::optional<PlainPlace>& {
    return verdicts[log][line].partner;
  };
  // Writes both directions, so each line's partner points back at it and both stop being free
  // together.
  const auto pair = [&](std::size_t log, std::size_t line, std::size_t other_log,
                        std::size_t other_line) {
    partner(log, line) = PlainPlace{other_log, other_line};
    partner(other_log, other_line) = PlainPlace{log, line};
  };
  const auto apart = [&](std::size_t log, std::size_t line, std::size_t other_log,
                         std::size_t other_line) {
    return std::llabs(qsos[log][line].minute - qsos[other_log][other_line].minute);
  };

  // Exact pairs.
  for (std::size_t a = 0; a < logs.size(); ++a) {
    for (std::size_t b = a + 1; b < logs.size(); ++b) {
      // The bands and modes found in either log. Unchecked lines may add an empty one, but `side`
      // leaves such lines out.
      std::set<std::pair<std::string, std::string>> channels;
      for (std::size_t log : {a, b}) {
        for (std::size_t line = 0; line < qsos[log].size(); ++line) {
          channels.insert({qsos[log][line].band, qsos[log][line].mode});
        }
      }
      for (const auto& channel : channels) {
        const std::string& band = channel.first;
        const std::string& mode = channel.second;
        // The checkable lines of `log` that name the other log's call on this channel, by minute
        // and then by line number.
        const auto side = [&](std::size_t log, std::size_t other_log) {
          std::vector<std::pair<long long, std::size_t>> lines;  // minute, line
          for (std::size_t line = 0; line < qsos[log].size(); ++line) {
            const PlainQsoLine& qso = qsos[log][line];
            if (qso.checkable && worked(log, line) == calls[other_log] && qso.band == band &&
                qso.mode == mode) {
              lines.push_back({qso.minute, line});
            }
          }
          std::sort(lines.begin(), lines.end());
          return lines;
        };
        // In order of time, each line takes the earliest free line within the window, not the
        // nearest. With a window of 5, lines at 10 and 14 against 8 and 12 pair as 10 with 8 and
        // 14 with 12.
        for (const auto& [a_minute, a_line] : side(a, b)) {
          for (const auto& [b_minute, b_line] : side(b, a)) {
            if (!partner(b, b_line) && apart(a, a_line, b, b_line) <= window_minutes) {
              pair(a, a_line, b, b_line);
              break;
            }
          }
        }
      }
    }
  }

  // Busted calls.
  for (std::size_t a = 0; a < logs.size(); ++a) {
    for (std::size_t l = 0; l < qsos[a].size(); ++l) {
      if (!qsos[a][l].checkable || partner(a, l)) continue;
      // Minutes apart, log, line: tuples compare in that order, so the nearest line wins, then the
      // lower log, then the earlier line.
      std::optional<std::tuple<long long, std::size_t, std::size_t>> best;
      for (std::size_t b = 0; b < logs.size(); ++b) {
        // The logged call must be exactly one character off, as R1AB is from R1AC. The other line
        // must still name this log's call exactly, so only one side of the contact may be
        // miscopied.
        if (b == a || calls[b] == worked(a, l) || EditDistance(calls[b], worked(a, l)) != 1) {
          continue;
        }
        for (std::size_t m = 0; m < qsos[b].size(); ++m) {
          const PlainQsoLine& qso = qsos[b][m];
          if (qso.checkable && !partner(b, m) && worked(b, m) == calls[a] &&
              qso.band == qsos[a][l].band && qso.mode == qsos[a][l].mode &&
              apart(a, l, b, m) <= window_minutes) {
            const std::tuple candidate{apart(a, l, b, m), b, m};
            if (!best || candidate < *best) best = candidate;
          }
        }
      }
      if (best) {
        // Paired at once, so a later line cannot claim the same partner. Only this line is marked
        // as busted; the partner copied the call correctly and is judged by its exchange below.
        pair(a, l, std::get<1>(*best), std::get<2>(*best));
        busted_call[a][l] = true;
      }
    }
  }

  // Statuses.
  for (std::size_t a = 0; a < logs.size(); ++a) {
    for (std::size_t l = 0; l < qsos[a].size(); ++l) {
      PlainVerdict& verdict = verdicts[a][l];
      const PlainQsoLine& qso = qsos[a][l];
      if (!qso.checkable) {
        verdict.status = "unchecked";
      } else if (busted_call[a][l]) {
        // Tested before the general partner case, since a busted call has a partner too and would
        // otherwise be judged by its exchange.
        verdict.status = "busted call";
        verdict.detail = logs[verdict.partner->first].call;
      } else if (verdict.partner) {
        const auto [b, m] = *verdict.partner;
        const std::string& sent = qsos[b][m].sent_exchange;
        // Compares what this line received with what the partner says it sent, ignoring ASCII
        // case; the detail keeps both as written, such as "logged 002, sent 003".
        if (Upper(qso.received_exchange) == Upper(sent)) {
          verdict.status = "ok";
        } else {
          verdict.status = "busted exchange";
          verdict.detail = "logged " + qso.received_exchange + ", sent " + sent;
        }
      } else {
        // Without a partner, the status depends on who else knows the call: a log of that call
        // makes it "not in log"; failing that, another log's checkable line with the same call
        // makes it "no log"; otherwise it is "unique".
        bool another_log_has_the_call = false;
        bool another_log_worked_the_call = false;
        for (std::size_t b = 0; b < logs.size(); ++b) {
          if (b == a) continue;
          if (calls[b] == worked(a, l)) another_log_has_the_call = true;
          for (std::size_t m = 0; m < qsos[b].size(); ++m) {
            if (qsos[b][m].checkable && worked(b, m) == worked(a, l)) {
              another_log_worked_the_call = true;
            }
          }
        }
        verdict.status = another_log_has_the_call      ? "not in log"
                         : another_log_worked_the_call ? "no log"
                                                       : "unique";
      }
    }
  }
  return check;
}

std::vector<PlainPlace> CopiedWrongPlainly(const PlainVerdicts& verdicts, std::size_t log) {
  std::vector<PlainPlace> lines;
  for (std::size_t other_log = 0; other_log < verdicts.size(); ++other_log) {
    for (std::size_t line = 0; line < verdicts[other_log].size(); ++line) {
      const PlainVerdict& verdict = verdicts[other_log][line];
      // Reading the partner relies on the check giving these two statuses only to paired lines;
      // verdicts built by hand must keep to that.
      if ((verdict.status == "busted call" || verdict.status == "busted exchange") &&
          verdict.partner->first == log) {
        lines.push_back({other_log, line});
      }
    }
  }
  return lines;
}

std::vector<PlainMissingLog> MissingLogsPlainly(const std::vector<PlainLog>& logs) {
  std::set<std::string> calls;
  // All calls are gathered before any line is read, so a call whose log comes later in the list is
  // not taken for missing.
  for (const PlainLog& log : logs) calls.insert(Upper(log.call));
  std::map<std::string, std::pair<std::set<std::size_t>, std::size_t>> worked;  // logs, lines
  for (std::size_t log = 0; log < logs.size(); ++log) {
    for (const std::string& text : logs[log].lines) {
      const PlainQsoLine line = ReadQsoLinePlainly(text);
      if (!line.checkable || calls.contains(Upper(line.worked))) continue;
      // The set counts a log once however often it worked the call: five lines in one log add 1 to
      // the logs and 5 to the lines.
      auto& [by_logs, lines] = worked[Upper(line.worked)];
      by_logs.insert(log);
      ++lines;
    }
  }
  std::vector<PlainMissingLog> missing;
  for (const auto& [call, by] : worked) {
    if (by.first.size() >= 2) missing.push_back({call, by.first.size(), by.second});
  }
  // The map hands the calls over in alphabetical order, and the stable sort keeps that order where
  // logs and lines are equal.
  std::stable_sort(missing.begin(), missing.end(),
                   [](const PlainMissingLog& a, const PlainMissingLog& b) {
                     return a.logs != b.logs ? a.logs > b.logs : a.lines > b.lines;
                   });
  return missing;
}

}  // namespace test_support
