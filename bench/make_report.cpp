// Writes a formatted report of N lines to standard output, the same bytes for the same N:
// serial, callsign and received exchange separated by single blanks, lines ending in CR LF.
// The exchanges mix all four report patterns, and some clubs are Cyrillic (Windows-1251).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixed_random.h"

namespace {

std::string Letters(FixedRandom& random, int count, char first, int span) {
  std::string letters;
  for (int i = 0; i < count; ++i) letters += static_cast<char>(first + random.Below(span));
  return letters;
}

// Clubs as operators send them: Latin names and Cyrillic ones (Windows-1251 letters 0xC0-0xDF).
std::vector<std::string> MakeClubs(FixedRandom& random) {
  std::vector<std::string> clubs;
  for (int i = 0; i < 300; ++i) {
    const bool cyrillic = i % 3 == 0;
    clubs.push_back(cyrillic ? Letters(random, 3 + i % 5, '\xC0', 32)
                             : Letters(random, 3 + i % 6, 'A', 26));
  }
  return clubs;
}

std::string Exchange(FixedRandom& random, const std::vector<std::string>& clubs, long serial) {
  const std::string zone = TwoDigits(1 + random.Below(40));
  switch (random.Below(4)) {
    case 0:  // signal report only
      return random.Below(2) ? "599" : "57" + std::to_string(1 + random.Below(9));
    case 1:  // club name
      return clubs[random.Below(static_cast<std::uint32_t>(clubs.size()))];
    case 2:  // zone and serial
      return zone + std::to_string(100 + serial % 900);
    default:  // zone and club
      return zone + clubs[random.Below(static_cast<std::uint32_t>(clubs.size()))];
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_report LINES > report.txt\n", stderr);
    return 2;
  }
  const long lines = std::atol(argv[1]);
  FixedRandom random(0x9E3779B97F4A7C15u);
  const std::vector<std::string> clubs = MakeClubs(random);
  static const char* const kPrefixes[] = {"UA", "RA", "RK", "RN", "UR", "EW", "R"};
  std::string out;
  for (long serial = 1; serial <= lines; ++serial) {
    out += std::to_string(serial);
    out += ' ';
    out += kPrefixes[random.Below(7)];
    out += static_cast<char>('0' + random.Below(10));
    out += Letters(random, 2 + static_cast<int>(random.Below(2)), 'A', 26);
    out += ' ';
    out += Exchange(random, clubs, serial);
    out += "\r\n";
    if (out.size() > (1u << 20)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
