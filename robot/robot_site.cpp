/*
 * Links a request to the page that answers it: LanguageOf reads the reader's choice, FrameOf turns
 * it into words, title and path, and SendPage writes the response.
 */
#include "robot/robot_site.h"

#include "robot/page_language.h"

namespace robot {

messages::Language LanguageOf(const httplib::Request& request) {
  return ChooseLanguage(request.get_param_value("lang"), request.get_header_value("Cookie"),
                        request.get_header_value("Accept-Language"));
}

PageFrame FrameOf(const httplib::Request& request, const RobotSite& site, std::string_view path) {
  // The frame keeps a reference to these words, which is sound because RobotWordsIn returns one of
  // two global tables.
  const RobotWords& words = RobotWordsIn(LanguageOf(request));
  return PageFrame{words, site.arguments.title.value_or(std::string(words.default_title)),
                   std::string(path.empty() ? std::string_view(request.path) : path)};
}

void SendPage(const httplib::Request& request, httplib::Response& response, int status,
              std::string page) {
  // Only a language asked for in the query is stored, not one found in the cookie or the browser's
  // header. The cookie takes the table's own name, so "EN" is kept as "en", for 31536000 seconds,
  // or 365 days.
  if (const auto asked = LanguageNamed(request.get_param_value("lang"))) {
    const std::string_view name = RobotWordsIn(*asked).language;
    response.set_header("Set-Cookie",
                        "lang=" + std::string(name) + "; Path=/; Max-Age=31536000; SameSite=Lax");
  }
  response.status = status;
  response.set_content(std::move(page), "application/xhtml+xml; charset=utf-8");
}

}  // namespace robot
