/*
 * Chooses the committee's words for a language: English unless it is Russian.
 */
#include "robot/committee_words.h"

namespace robot {

const CommitteeWords& CommitteeWordsIn(messages::Language language) {
  return language == messages::Language::kRussian ? kRussianCommitteeWords : kEnglishCommitteeWords;
}

}  // namespace robot
