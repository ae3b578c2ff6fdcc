// qsotally-contest names the line of the log file at which a log's scoring run stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/csv_fields.h"
#include "test_support/files.h"
#include "test_support/posix/shell.h"
#include "test_support/utf16.h"

namespace contest {
namespace {

namespace fs = std::filesystem;

const std::string kHeader12 =
    "START-OF-LOG: 3.0\r\nCONTEST: VELIMOR\r\nCALLSIGN: RA3ABC\r\nCATEGORY-OPERATOR: SINGLE-OP\r\n"
    "CATEGORY-BAND: ALL\r\nCATEGORY-MODE: CW\r\nCATEGORY-POWER: LOW\r\nCLAIMED-SCORE: 100\r\n"
    "CLUB: VELIMOR\r\nNAME: Ivan\r\nADDRESS: Moscow\r\nCREATED-BY: hand\r\n";
const std::string kGood = "QSO: 14025 CW 2026-12-12 0830 RA3ABC 599 16ABC UA1AAA 599 01XYZ";
// The received exchange is 1-ABC, whose first two characters are not a number. Like kGood it has
// no line end, so each case can choose its own.
const std::string kBad = "QSO: 14026 CW 2026-12-12 0831 RA3ABC 599 16ABC UA1AAB 599 1-ABC";

class LineErrorsTest : public ::testing::Test {
 protected:
  // The status of the log's row after a run over the log alone.
  std::string StatusOf(const std::string& name, const std::string& bytes,
                       std::vector<std::string> options) {
    const fs::path log = scratch_ / name;
    test_support::WriteBytes(log, bytes);
    const fs::path out = scratch_ / ("out-" + name);
    // The log goes last, after whatever the caller's options name.
    options.insert(options.end(), {"--out", out.string(), log.string()});
    // Status 1 is expected because each log passed here is meant to fail.
    EXPECT_EQ(test_support::RunCommand(test_support::CommandLine(QSOTALLY_CONTEST, options)).status,
              1);
    const std::string csv = test_support::ReadBytes(out / "standings.csv");
    // Skips the byte order mark, then takes field 12, counted from 0, of the record after the
    // column headings. Neither index is checked, so a table with fewer rows or columns is
    // undefined behaviour, not a plain test failure.
    return CsvRecords(csv.substr(kUtf8ByteOrderMark.size()))[1][12];
  }

  test_support::ScratchFolder scratch_;
};

TEST_F(LineErrorsTest, NamesTheLineOfTheLogFileThatFailed) {
  const std::vector<std::string> cabrillo = {"--column", "auto", "--zone", "16"};
  const std::string message = ": '1-' is not a valid integer value.";
  const struct {
    const char* name;
    std::string log;
    std::vector<std::string> options;
    std::string status;
  } cases[] = {
      {"first QSO line after a 12-line header", kHeader12 + kBad + "\r\n" + kGood + "\r\n",
       cabrillo, "line 13" + message},
      {"last line, X-QSO lines and lone LF between",
       kHeader12 + kGood + "\nX-" + kGood + "\n" + kGood + "\r\n" + kBad, cabrillo,
       "line 16" + message},
      {"a report's middle line after empty lines the run removes",
       "1 UA1AAA 01XYZ\r\n\r\n\r\n2 UA1AAB 1-ABC\r\n3 UA1AAC 01XYZ\r\n",
       {"--column", "3", "--zone", "16"},
       "line 4" + message},
      {"own zone read from the first QSO line",
       kHeader12 + "\r\n" + kBad,
       {"--column", "auto", "--zone-column", "11"},
       "line 14" + message},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StatusOf("RA3ABC.log", c.log, c.options), c.status);
  }
  const std::string ascii = kHeader12 + kGood + "\r\n" + kBad + "\r\n";
  EXPECT_EQ(StatusOf("utf16.log",
                     "\xFF\xFE" +
                         test_support::Utf16Bytes(std::u16string(ascii.begin(), ascii.end()), true),
                     cabrillo),
            "line 14" + message);
}

TEST_F(LineErrorsTest, NamesTheLogLineOfACheckedReportWithLinesTakenOut) {
  // UA1AAA sent a log without the first contact, which the check takes out.
  test_support::WriteBytes(scratch_ / "UA1AAA.log",
                           "START-OF-LOG: 3.0\r\nCALLSIGN: UA1AAA\r\nEND-OF-LOG:\r\n");
  const std::string status = StatusOf(
      "RA3ABC.log", kHeader12 + kGood + "\r\n" + kBad + "\r\n",
      {"--column", "auto", "--zone", "16", "--cross-check", (scratch_ / "UA1AAA.log").string()});
  EXPECT_EQ(status, "line 14: '1-' is not a valid integer value.");
}

}  // namespace
}  // namespace contest
