#include "contest/page_text.h"

#include <string>

#include "text/utf8.h"

namespace contest {
namespace {

constexpr std::string_view kStyle =
    "body{font-family:'DejaVu Sans',Verdana,sans-serif;margin:1.2em 1.5em;color:#1d2730}"
    "h1{font-size:1.6em;margin-bottom:0.2em}"
    "h2{font-size:1.2em;margin:1.3em 0 0.4em}"
    "table{border-collapse:collapse;font-size:0.9em}"
    "th,td{border:1px solid #c5ccd3;padding:0.25em 0.6em;text-align:left;white-space:nowrap}"
    "th{background:#e6ecf2}"
    "td.number{text-align:right}"
    "td.status{white-space:normal;min-width:14em}"
    "tr.differs td{background:#fff1c4}"
    "tr.differs td.difference{font-weight:bold;color:#a4161a}"
    "tr.failed td{color:#6c757d;background:#f4f4f4}"
    "p.legend span{background:#fff1c4;padding:0 0.3em}"
    "svg text{font-size:13px;fill:#1d2730}"
    "svg rect{fill:#3a78b5}";

// Whether a character may stand in the page: XML 1.0 refuses most controls and HTML the
// rest, and U+FFFE and U+FFFF are no characters at all.
bool CanStandInPage(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return !(c >= 0x7F && c <= 0x9F) && c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::string PageText(std::string_view utf8) {
  std::string escaped;
  while (!utf8.empty()) {
    bool complete = true;
    const text::Utf8Sequence sequence = text::NextUtf8Sequence(utf8, complete);
    const std::string_view character = utf8.substr(0, sequence.length);
    utf8.remove_prefix(sequence.length);
    if (!sequence.Valid() || !CanStandInPage(sequence.code_point)) {
      escaped += "\xEF\xBF\xBD";
    } else if (character == "&") {
      escaped += "&amp;";
    } else if (character == "<") {
      escaped += "&lt;";
    } else if (character == ">") {
      escaped += "&gt;";
    } else if (character == "\"") {
      escaped += "&quot;";
    } else if (character == "\t" || character == "\n" || character == "\r") {
      // As references they survive an XML reader, which makes a CR a line feed in text and
      // each of them a blank in an attribute value.
      escaped += "&#" + std::to_string(sequence.code_point) + ";";
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::string PageStart(std::string_view title) {
  std::string start =
      "<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\n"
      "<head>\n<meta charset=\"UTF-8\"/>\n<title>";
  start += PageText(title);
  start += "</title>\n<style>";
  start += kStyle;
  start += "</style>\n</head>\n<body>\n";
  return start;
}

}  // namespace contest
