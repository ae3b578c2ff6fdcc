// Begins arbitrary texts, Cabrillo logs among them, and holds the result to the plain rules: a
// Cabrillo log keeps its QSO lines, tabs made blanks and leading blanks dropped, then every
// text has its separators normalised. Then the column suggestion, on the text as it came and
// as Begin left it, line by line and for the whole report, is held to its plain vote.
#include <cstdint>
#include <string>

#include "formatting/report_formatting.h"
#include "fuzz/require.h"
#include "qsotally/column_suggestion.h"
#include "test_support/cabrillo_model.h"
#include "test_support/plain_rules.h"
#include "text/line_document.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The literal separator passes are quadratic; a few kilobytes say everything about the rules.
  const std::string input(reinterpret_cast<const char*>(data), size < 4096 ? size : 4096);

  const formatting::FormattedReport begun = formatting::FormatReport(input);
  Require(begun.text == test_support::BegunLiterally(input),
          "Begin keeps a Cabrillo log's QSO lines, then normalises the separators");
  const bool cabrillo = test_support::IsCabrilloLogLiterally(input);
  Require(begun.cabrillo_qso_lines.has_value() == cabrillo, "a Cabrillo log is told as one");
  Require(
      !cabrillo || *begun.cabrillo_qso_lines == test_support::KeepQsoLinesLiterally(input).count,
      "the QSO lines kept are counted");

  for (const std::string& report : {input, begun.text}) {
    const text::LineDocument document(report);
    for (const std::string& line : test_support::LiteralLines(document.Text()).Lines()) {
      Require(qsotally::ColumnVotedBy(line) == test_support::ColumnVotedLiterally(line),
              "a QSO line votes for the column of its received exchange");
    }
    Require(qsotally::SuggestedColumn(document) ==
                test_support::SuggestedColumnLiterally(document.Text()),
            "the column most QSO lines vote for, the smaller on a tie");
  }
  return 0;
}
