// The texts a log brings into the standings. CSV: records of arbitrary cells, written as the
// tools write them, read back through a strict RFC 4180 reader and through the tools' own
// (which reads an earlier run's standings.csv), each cell as it was but for the guard before
// a formula or a ', which the tools take off again. Page: any text escaped for the XHTML page reads
// back, from a text node and from an attribute value alike, as it was, each character that
// cannot stand in a page (an invalid UTF-8 sequence, a character XML refuses, a control
// character HTML refuses) as U+FFFD.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/csv_fields.h"
#include "contest/page_text.h"
#include "fuzz/require.h"
#include "test_support/csv_reader.h"
#include "test_support/xml_text_reader.h"

namespace {

using fuzz::Require;

// A spreadsheet takes a cell that begins with = + - @, a tab or a CR for a formula, and hides
// the ' that begins one: such a cell gets a ' before it.
bool GetsAGuard(std::string_view cell) {
  return !cell.empty() && std::string_view("=+-@\t\r'").find(cell.front()) != std::string::npos;
}

void CheckCsv(FuzzedDataProvider& in) {
  std::string csv;
  test_support::CsvTable expected(in.ConsumeIntegralInRange<std::size_t>(1, 4));
  for (std::vector<std::string>& fields : expected) {
    std::vector<std::string> cells(in.ConsumeIntegralInRange<std::size_t>(1, 4));
    std::vector<bool> guarded(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i] = in.ConsumeRandomLengthString(24);
      guarded[i] = in.ConsumeBool();
      const bool guard = guarded[i] && GetsAGuard(cells[i]);
      fields.push_back(guard ? "'" + cells[i] : cells[i]);
      Require(!guarded[i] || contest::UnguardedField(fields.back()) == cells[i],
              "a guarded field gives back its cell");
    }
    csv += contest::CsvRecord(cells, [&](std::size_t i) { return guarded[i]; });
  }
  Require(test_support::ReadCsvStrictly(csv) == expected, "RFC 4180 reads the cells back");
  Require(contest::CsvRecords(csv) == expected, "the tools' own reader reads the cells back");
}

// XML's characters, less the control characters HTML refuses.
bool CanStandInAPage(char32_t c) {
  const bool control =
      (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F);
  return test_support::IsXmlCharacter(c) && !control;
}

void CheckPageText(const std::string& text) {
  const std::u32string characters = *test_support::CodePointsOf(text, false);
  std::u32string expected;
  for (const char32_t c : characters) {
    expected += CanStandInAPage(c) ? c : test_support::kReplacementCharacter;
  }
  const std::string escaped = contest::PageText(text);
  for (const auto place :
       {test_support::XmlPlace::kTextNode, test_support::XmlPlace::kAttributeValue}) {
    const std::optional<std::u32string> read = test_support::ReadXml(escaped, place);
    Require(read.has_value(), "escaped text leaves the page well-formed");
    Require(*read == expected, "escaped text reads back as it was");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  CheckPageText(in.ConsumeRandomLengthString(256));
  CheckCsv(in);
  return 0;
}
