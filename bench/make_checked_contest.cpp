// Writes the Cabrillo logs of a simulated contest into FOLDER, the same bytes for the same
// arguments: STATIONS stations each log LINES QSO lines on average, working each other on 40,
// 20 and 15 metres in CW and SSB over a day, every contact in both logs with each station's
// clock a minute or two off, and errors as the largest contests have them: of the contacts
// one in fifty is missing from one of the two logs, one in two hundred has a call copied
// wrong by one character, one in two hundred an exchange copied wrong, and one in a hundred
// is with a station that sends no log. With HOUR_OFF_ONE_IN, every so many stations one has
// its clock an hour fast besides (the last of each so many), the contest otherwise the same.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixed_random.h"

namespace {

const char* const kPrefixes[] = {"UA", "RA", "RK", "RN", "UR", "EW", "RZ", "DL", "OK", "SP"};
constexpr std::array<std::uint32_t, 3> kBandStarts = {7000, 14000, 21000};
constexpr std::array<std::uint32_t, 3> kBandWidths = {300, 350, 450};

// The callsign of station i: a prefix, a digit and three letters, distinct for every i.
std::string Callsign(std::uint32_t i) {
  std::string callsign = kPrefixes[i % 10] + std::to_string(i / 10 % 10);
  for (std::uint32_t rest = i / 100, letter = 0; letter < 3; ++letter, rest /= 26) {
    callsign += static_cast<char>('A' + rest % 26);
  }
  return callsign;
}

std::string OwnExchange(std::uint32_t i) {
  return TwoDigits(1 + i % 40) + std::string(1, static_cast<char>('A' + i % 26)) +
         static_cast<char>('A' + i / 26 % 26);
}

// A text with one character changed.
std::string CopiedWrong(FixedRandom& random, std::string text) {
  char& c = text[random.Below(static_cast<std::uint32_t>(text.size()))];
  c = c == 'Z' ? 'Y' : (c >= '0' && c <= '9' ? static_cast<char>('0' + (c - '0' + 1) % 10) : 'Z');
  return text;
}

struct Station {
  std::string callsign;
  std::string exchange;
  int clock_offset;  // minutes
  std::string qso_lines;
};

void Log(Station& station, std::uint32_t frequency, bool cw, int minute, const std::string& worked,
         const std::string& received) {
  minute = (minute + station.clock_offset + 1440) % 1440;
  station.qso_lines += "QSO: " + std::to_string(frequency) + (cw ? " CW" : " PH") + " 2026-12-12 " +
                       TwoDigits(std::uint32_t(minute / 60)) +
                       TwoDigits(std::uint32_t(minute % 60)) + " " + station.callsign + " " +
                       (cw ? "599 " : "59 ") + station.exchange + " " + worked + " " +
                       (cw ? "599 " : "59 ") + received + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fputs("usage: make_checked_contest STATIONS LINES FOLDER [HOUR_OFF_ONE_IN]\n", stderr);
    return 2;
  }
  const auto count = static_cast<std::uint32_t>(std::atoi(argv[1]));
  const auto lines = static_cast<std::uint64_t>(std::atoi(argv[2]));
  const auto hour_off_one_in = static_cast<std::uint32_t>(argc == 5 ? std::atoi(argv[4]) : 0);
  FixedRandom random(0x9E3779B97F4A7C15u);
  std::vector<Station> stations;
  for (std::uint32_t i = 0; i < count; ++i) {
    const bool hour_off = hour_off_one_in > 0 && i % hour_off_one_in == hour_off_one_in - 1;
    stations.push_back(
        {Callsign(i), OwnExchange(i), int(random.Below(5)) - 2 + (hour_off ? 60 : 0), ""});
  }
  const std::uint64_t contacts = count * lines / 2;
  for (std::uint64_t contact = 0; contact < contacts; ++contact) {
    // Contacts in time order, so that each log's lines are too.
    const int minute = int(contact * 1440 / contacts);
    const std::uint32_t band = random.Below(3);
    const std::uint32_t frequency = kBandStarts[band] + random.Below(kBandWidths[band]);
    const bool cw = random.Below(3) != 0;
    Station& a = stations[random.Below(count)];
    const std::uint32_t fate = random.Below(200);
    if (fate < 2) {  // a station that sends no log
      Log(a, frequency, cw, minute, Callsign(count + random.Below(count)), OwnExchange(fate));
      continue;
    }
    Station& b = stations[random.Below(count)];
    if (&a == &b) continue;
    const bool busted_call = fate == 2;
    const bool busted_exchange = fate == 3;
    Log(a, frequency, cw, minute, busted_call ? CopiedWrong(random, b.callsign) : b.callsign,
        busted_exchange ? CopiedWrong(random, b.exchange) : b.exchange);
    if (fate >= 4 && fate < 8) continue;  // missing from b's log
    Log(b, frequency, cw, minute, a.callsign, a.exchange);
  }
  for (const Station& station : stations) {
    const std::string log = "START-OF-LOG: 3.0\r\nCONTEST: VELIMOR\r\nCALLSIGN: " +
                            station.callsign + "\r\nCATEGORY-OPERATOR: SINGLE-OP\r\n" +
                            station.qso_lines + "END-OF-LOG:\r\n";
    std::ofstream(std::string(argv[3]) + "/" + station.callsign + ".log", std::ios::binary)
        .write(log.data(), static_cast<std::streamsize>(log.size()));
  }
  return 0;
}
