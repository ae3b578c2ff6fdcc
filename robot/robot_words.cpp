/*
 * Returns the word table of a language: Russian's, or English for the rest.
 */
#include "robot/robot_words.h"

namespace robot {

const RobotWords& RobotWordsIn(messages::Language language) {
  return language == messages::Language::kRussian ? kRussianRobotWords : kEnglishRobotWords;
}

}  // namespace robot
