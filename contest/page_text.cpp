#include "contest/page_text.h"

#include <algorithm>
#include <string>

#include "platform/path_text.h"
#include "text/ascii_case.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace contest {
namespace {

// Below 75em a table of class "reflow" becomes a grid of cards, a row each, each cell its
// heading (data-label) beside its content. Every cell but a number's may break a long word
// anywhere, the common ones kept whole by a least width. So no table needs the window wider
// than it is. The chart scales with the width, to a most.
constexpr std::string_view kStyle =
    "*{box-sizing:border-box}"
    "body{font-family:'DejaVu Sans',Verdana,sans-serif;line-height:1.4;color:#1d2730;"
    "max-width:78em;margin:0 auto;padding:1em 1.5em;overflow-wrap:break-word}"
    "h1{font-size:1.6em;margin:0.2em 0 0.4em}"
    "h2{font-size:1.2em;margin:1.4em 0 0.5em}"
    "a{color:#1f5b99}"
    "table{border-collapse:collapse;font-size:0.9em}"
    "th,td{border:1px solid #c5ccd3;padding:0.25em 0.6em;text-align:left;vertical-align:top}"
    "th{background:#e6ecf2}"
    "th{overflow-wrap:break-word}"
    "td{overflow-wrap:anywhere}"
    "td.callsign{min-width:6.5em}"
    "td.category{min-width:8em}"
    "td.file{min-width:9em}"
    "th.number,td.number{text-align:right}"
    "td.number{white-space:nowrap}"
    "tr.differs td{background:#fff1c4}"
    "tr.differs td.difference{font-weight:bold;color:#a4161a}"
    "tr.failed td{color:#5c6670;background:#f4f4f4}"
    "p.legend span{background:#fff1c4;padding:0 0.3em}"
    "p.back{margin:0}"
    "details{margin:0.8em 0}"
    "summary{cursor:pointer;color:#1f5b99}"
    "details table{margin-top:0.5em}"
    "svg.chart{display:block;width:100%;max-width:26em;height:auto}"
    "svg text{font-size:16px;fill:#1d2730}"
    "svg rect{fill:#3a78b5}"
    "@media (max-width:75em){"
    "table.reflow,table.reflow tbody,table.reflow tr{display:block}"
    "table.reflow thead{display:none}"
    "table.reflow tbody{display:grid;gap:0.6em;"
    "grid-template-columns:repeat(auto-fill,minmax(min(18em,100%),1fr))}"
    "table.reflow tr{border:1px solid #c5ccd3}"
    "table.reflow td{display:flex;justify-content:space-between;gap:1em;border:0;"
    "border-top:1px solid #e6ecf2;text-align:right}"
    "table.reflow tr.differs{background:#fff1c4}"
    "table.reflow tr.failed{background:#f4f4f4}"
    "table.reflow tr td{background:none}"
    "table.reflow td:first-child{border-top:0}"
    "table.reflow td:empty{display:none}"
    "table.reflow td::before{content:attr(data-label);font-weight:bold;text-align:left}"
    "table.reflow td.rank,table.reflow td.callsign{display:inline-block;border:0;"
    "font-weight:bold}"
    "table.reflow td.rank::before,table.reflow td.callsign::before{content:none}"
    "}"
    "@media (max-width:30em){body{padding:0.5em 0.75em}}";

// Whether a character may stand in the page: XML 1.0 refuses most controls and HTML the
// rest, and U+FFFE and U+FFFF are no characters at all.
bool CanStandInPage(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return !(c >= 0x7F && c <= 0x9F) && c != 0xFFFE && c != 0xFFFF;
}

// A printable ASCII character that is no markup character.
bool IsPlainAscii(char c) {
  return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"';
}

std::string ClassAttribute(std::string_view css_class) {
  return css_class.empty() ? "" : " class=\"" + std::string(css_class) + "\"";
}

}  // namespace

std::string PageText(std::string_view utf8) {
  std::string escaped;
  escaped.reserve(utf8.size());
  while (!utf8.empty()) {
    // Most of a page is ASCII that needs no escape, copied a run at a time.
    const std::size_t plain =
        std::size_t(std::find_if_not(utf8.begin(), utf8.end(), IsPlainAscii) - utf8.begin());
    escaped.append(utf8.substr(0, plain));
    utf8.remove_prefix(plain);
    if (utf8.empty()) break;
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

std::string ShownCallsign(std::string_view cp1251) {
  return text::Cp1251ToUtf8(text::AsciiUpperCase(cp1251));
}

std::string ShownLogFile(std::string_view log_file) {
  return text::WithValidUtf8(platform::PathToUtf8(platform::Utf8ToPath(log_file).filename()));
}

std::string ShownError(std::string_view error, std::string_view log_file) {
  std::string shown;
  std::size_t at = 0;
  for (std::size_t found; !log_file.empty() && (found = error.find(log_file, at)) != error.npos;
       at = found + log_file.size()) {
    shown += text::WithValidUtf8(error.substr(at, found - at)) + ShownLogFile(log_file);
  }
  return shown + text::WithValidUtf8(error.substr(at));
}

std::string PageStart(std::string_view language, std::string_view title) {
  const std::string lang = PageText(language);
  return "<!DOCTYPE html>\n"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" +
         lang + "\" xml:lang=\"" + lang +
         "\">\n"
         "<head>\n<meta charset=\"UTF-8\"/>\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>" +
         PageText(title) + "</title>\n<style>" + std::string(kStyle) +
         "</style>\n</head>\n<body>\n";
}

std::string HeadingCell(std::string_view heading, std::string_view css_class) {
  return "<th" + ClassAttribute(css_class) + ">" + std::string(heading) + "</th>";
}

std::string BodyCell(std::string_view heading, std::string_view content,
                     std::string_view css_class) {
  return "<td" + ClassAttribute(css_class) + " data-label=\"" + std::string(heading) + "\">" +
         std::string(content) + "</td>";
}

}  // namespace contest
