#pragma once

#include <string>
#include <string_view>

namespace contest {

// What the self-contained XHTML pages of a contest share.

// A UTF-8 text as page text or attribute value: markup characters escaped, tabs and line
// breaks as character references, and U+FFFD in place of a character that cannot stand in
// the page.
std::string PageText(std::string_view utf8);

// The page's start up to its <body>, with our style sheet and `title` (UTF-8).
std::string PageStart(std::string_view title);
inline constexpr std::string_view kPageEnd = "</body>\n</html>\n";

}  // namespace contest
