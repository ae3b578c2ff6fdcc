/*
 * Builds the robot's pages as strings, from single elements up to a whole document. NoticePage
 * turns its texts into paragraphs and hands them to WholePage, which sets the navigation links,
 * the language switch and the heading above the body. Link, Paragraph and LabelledRow pass their
 * texts through PageText, but a body goes in as it stands, so whoever builds one must have escaped
 * its texts already.
 */
#include "robot/page_frame.h"

#include "contest/page_text.h"

namespace robot {
namespace {

using contest::PageText;

// Both arguments are given unescaped, the href too.
std::string Link(std::string_view href, std::string_view text) {
  return "<a href=\"" + PageText(href) + "\">" + PageText(text) + "</a>";
}

// Each language's link is named in that language, so that a reader who cannot read the page
// still finds his own.
std::string LanguageSwitch(const PageFrame& frame) {
  // The query is appended to the bare path, "/logs" giving "/logs?lang=ru", so `path` must hold no
  // query of its own.
  return "<p class=\"switch\">" + PageText(frame.words.language_switch) + " " +
         Link(frame.path + "?lang=en", "English") + " | " +
         Link(frame.path + "?lang=ru", "Русский") + "</p>\n";
}

}  // namespace

std::string WholePage(const PageFrame& frame, std::string_view heading, std::string_view body) {
  const RobotWords& words = frame.words;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
         contest::PageStart(words.language, std::string(heading) + " — " + frame.title) +
         "<p class=\"site\"><strong>" + PageText(frame.title) + "</strong> | " +
         Link("/", words.send_a_log) + " | " + Link("/logs", words.logs_received) + "</p>\n" +
         LanguageSwitch(frame) + "<h1>" + PageText(heading) + "</h1>\n" + std::string(body) +
         std::string(contest::kPageEnd);
}

std::string NoticePage(const PageFrame& frame, std::string_view heading,
                       std::initializer_list<std::string_view> paragraphs) {
  std::string body;
  // An empty list leaves the body empty, and the page then shows its heading alone.
  for (const std::string_view paragraph : paragraphs) body += Paragraph(paragraph);
  return WholePage(frame, heading, body);
}

std::string Paragraph(std::string_view text) { return "<p>" + PageText(text) + "</p>\n"; }

std::string LabelledRow(std::string_view label, std::string_view value) {
  return "<tr><th>" + PageText(label) + "</th><td>" + PageText(value) + "</td></tr>\n";
}

}  // namespace robot
