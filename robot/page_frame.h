#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "robot/robot_words.h"

namespace robot {

// What every page of the robot shares: the words of its reader's language, the contest's
// name, and its own path, which the language switch links to.
struct PageFrame {
  const RobotWords& words;
  std::string title;  // UTF-8
  std::string path;   // "/logs"
};

// A whole XHTML page: the XML declaration, the head, the contest's name, the links to the
// public pages and to this page in each language, `heading` (UTF-8) and `body` (XHTML).
std::string WholePage(const PageFrame& frame, std::string_view heading, std::string_view body);

// A page that says one thing: `heading` and each of `paragraphs` (UTF-8) as a paragraph.
std::string NoticePage(const PageFrame& frame, std::string_view heading,
                       std::initializer_list<std::string_view> paragraphs);

// A paragraph and a table's row of a label and a value (UTF-8), as the pages write them.
std::string Paragraph(std::string_view text);
std::string LabelledRow(std::string_view label, std::string_view value);

}  // namespace robot
