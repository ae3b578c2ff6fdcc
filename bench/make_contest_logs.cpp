// Writes COUNT Cabrillo logs of LINES QSO lines each into FOLDER, the same bytes for the same
// arguments: CALLSIGN.log, every fifth in UTF-8 and the others in Windows-1251, each with the
// header a logger writes (CALLSIGN:, CATEGORY-*:, CLAIMED-SCORE:, a Cyrillic NAME:) and
// exchanges of a zone and a club, a zone and a serial, a club or a signal report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixed_random.h"
#include "text/cp1251.h"

namespace {

const std::vector<std::string> kClubs = {"КЛУБ", "ЛЕС",  "СЕВЕР", "ДНЕПР", "ABCD",
                                         "XYZ",  "УРАЛ", "RADIO", "ВОЛГА", "DX"};
const char* const kPrefixes[] = {"UA", "RA", "RK", "RN", "UR", "EW", "RZ"};

// The callsign of log i: a prefix, a digit and three letters, distinct for every i.
std::string Callsign(unsigned i) {
  std::string callsign = kPrefixes[i % 7] + std::to_string(i / 7 % 10);
  for (unsigned rest = i / 70, letter = 0; letter < 3; ++letter, rest /= 26) {
    callsign += static_cast<char>('A' + rest % 26);
  }
  return callsign;
}

std::string Exchange(FixedRandom& random, unsigned serial) {
  const std::string zone = TwoDigits(1 + random.Below(40));
  const std::string& club = kClubs[random.Below(static_cast<std::uint32_t>(kClubs.size()))];
  switch (random.Below(4)) {
    case 0:
      return "599";
    case 1:
      return club;
    case 2:
      return zone + std::to_string(100 + serial % 900);
    default:
      return zone + club;
  }
}

// The log in UTF-8, as the generator writes its texts.
std::string Log(FixedRandom& random, unsigned index, unsigned lines) {
  const std::string callsign = Callsign(index);
  const std::string own = TwoDigits(1 + index % 40) + kClubs[index % kClubs.size()];
  std::string log =
      "START-OF-LOG: 3.0\r\nCONTEST: ВЕЛИМОР\r\nCALLSIGN: " + callsign +
      "\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-MODE: " + (index % 3 == 0 ? "SSB" : "CW") +
      "\r\nCLAIMED-SCORE: " + std::to_string(1000 + random.Below(90000)) +
      "\r\nNAME: Пётр Смирнов\r\n";
  for (unsigned serial = 1; serial <= lines; ++serial) {
    log += "QSO: " + std::to_string(14000 + random.Below(350)) + " CW 2026-12-15 " +
           TwoDigits(serial / 60 % 24) + TwoDigits(serial % 60) + " " + callsign + " 599 " + own +
           " " + Callsign(random.Below(5000)) + " 599 " + Exchange(random, serial) + "\r\n";
  }
  return log + "END-OF-LOG:\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: make_contest_logs COUNT LINES FOLDER\n", stderr);
    return 2;
  }
  const auto count = static_cast<unsigned>(std::atoi(argv[1]));
  const auto lines = static_cast<unsigned>(std::atoi(argv[2]));
  FixedRandom random(0x2545F4914F6CDD1Du);
  for (unsigned i = 0; i < count; ++i) {
    const std::string log = Log(random, i, lines);
    const std::string bytes = i % 5 == 0 ? log : text::Utf8ToCp1251(log);
    std::ofstream(std::string(argv[3]) + "/" + Callsign(i) + ".log", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
