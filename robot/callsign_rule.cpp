/*
 * Decides by length, first character and permitted characters whether a callsign is accepted.
 */
#include "robot/callsign_rule.h"

#include <algorithm>

namespace robot {
namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsCallsignCharacter(char c) { return IsAsciiLetterOrDigit(c) || c == '/' || c == '-'; }

}  // namespace

bool IsAcceptedCallsign(std::string_view callsign) {
  // The empty test must come first, as front() on an empty view is undefined.
  return !callsign.empty() && callsign.size() <= kLongestCallsign &&
         IsAsciiLetterOrDigit(callsign.front()) &&
         std::all_of(callsign.begin(), callsign.end(), IsCallsignCharacter);
}

}  // namespace robot
