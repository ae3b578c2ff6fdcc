#pragma once

#include <string>
#include <string_view>

namespace contest {

// What the self-contained XHTML pages of a contest share. They fit a window of any width
// without scrolling sideways: a table of class "reflow" becomes a card for each row on a
// narrow window, each cell labelled with its column's heading.

// A UTF-8 text as page text or attribute value: markup characters escaped, tabs and line
// breaks as character references, and U+FFFD in place of a character that cannot stand in
// the page.
std::string PageText(std::string_view utf8);

// A callsign (Windows-1251) as the pages show it: UTF-8, ASCII a-z made A-Z.
std::string ShownCallsign(std::string_view cp1251);

// A log's file (native, UTF-8 where valid) as the pages show it: its name, without the folders
// of the machine it was scored on.
std::string ShownLogFile(std::string_view log_file);

// A log's error message (UTF-8 where valid) as the pages show it: the log's file, which a
// message names by the path it was given, named by ShownLogFile.
std::string ShownError(std::string_view error, std::string_view log_file);

// The page's start up to its <body>, in `language` (the lang attribute's value), with our style
// sheet and `title` (UTF-8).
std::string PageStart(std::string_view language, std::string_view title);
inline constexpr std::string_view kPageEnd = "</body>\n</html>\n";

// A heading cell and a body cell of a table; `heading` and `content` are page text, and a
// body cell is labelled with its column's `heading`. `css_class` may be empty.
std::string HeadingCell(std::string_view heading, std::string_view css_class);
std::string BodyCell(std::string_view heading, std::string_view content,
                     std::string_view css_class);

}  // namespace contest
