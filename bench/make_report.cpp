// Writes a formatted report of N lines to standard output, the same bytes for the same N:
// serial, callsign and received exchange separated by single blanks, lines ending in CR LF.
// The exchanges mix all four report patterns, and some clubs are Cyrillic (Windows-1251).
// With --many-distinct the zones come from the whole range -9 to 99 and about a third of the
// lines bring a club not seen before, as a merged file of a whole contest does; otherwise the
// report names 40 zones and 300 clubs, as one station's log does.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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

// A club of 3 to 7 letters, Latin of both cases or Cyrillic of both cases (0xC0-0xFF).
std::string NewClub(FixedRandom& random) {
  const int length = 3 + static_cast<int>(random.Below(5));
  if (random.Below(3) == 0) return Letters(random, length, '\xC0', 64);
  std::string club = Letters(random, length, 'A', 26);
  for (char& letter : club) {
    if (random.Below(2) == 0) letter = static_cast<char>(letter - 'A' + 'a');
  }
  return club;
}

// The zones and clubs the exchanges name.
class ExchangeValues {
 public:
  ExchangeValues(FixedRandom& random, bool many_distinct)
      : random_(random), many_distinct_(many_distinct) {
    if (!many_distinct_) clubs_ = MakeClubs(random_);
  }

  std::string Zone() {
    if (!many_distinct_) return TwoDigits(1 + random_.Below(40));
    const int zone = static_cast<int>(random_.Below(109)) - 9;
    return zone < 0 ? "-" + std::to_string(-zone) : TwoDigits(static_cast<std::uint32_t>(zone));
  }

  // Of the exchanges naming a club, two in three name a new one when the values are many.
  std::string Club() {
    if (many_distinct_ && (clubs_.empty() || random_.Below(3) != 0)) {
      clubs_.push_back(NewClub(random_));
      return clubs_.back();
    }
    return clubs_[random_.Below(static_cast<std::uint32_t>(clubs_.size()))];
  }

 private:
  FixedRandom& random_;
  bool many_distinct_;
  std::vector<std::string> clubs_;
};

std::string Exchange(FixedRandom& random, ExchangeValues& values, long serial) {
  const std::string zone = values.Zone();
  switch (random.Below(4)) {
    case 0:  // signal report only
      return random.Below(2) ? "599" : "57" + std::to_string(1 + random.Below(9));
    case 1:  // club name
      return values.Club();
    case 2:  // zone and serial
      return zone + std::to_string(100 + serial % 900);
    default:  // zone and club
      return zone + values.Club();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool many_distinct = argc == 3 && std::string_view(argv[1]) == "--many-distinct";
  if (argc != 2 && !many_distinct) {
    std::fputs("usage: make_report [--many-distinct] LINES > report.txt\n", stderr);
    return 2;
  }
  const long lines = std::atol(argv[argc - 1]);
  FixedRandom random(0x9E3779B97F4A7C15u);
  ExchangeValues values(random, many_distinct);
  static const char* const kPrefixes[] = {"UA", "RA", "RK", "RN", "UR", "EW", "R"};
  std::string out;
  for (long serial = 1; serial <= lines; ++serial) {
    out += std::to_string(serial);
    out += ' ';
    out += kPrefixes[random.Below(7)];
    out += static_cast<char>('0' + random.Below(10));
    out += Letters(random, 2 + static_cast<int>(random.Below(2)), 'A', 26);
    out += ' ';
    out += Exchange(random, values, serial);
    out += "\r\n";
    if (out.size() > (1u << 20)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
