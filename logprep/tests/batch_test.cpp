// logprep-batch run as a process, as an operator's script would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test_support::Fixture;
using test_support::FixturePath;
using test_support::ProgramResult;
using test_support::ReadBytes;
using test_support::WriteBytes;
using Arguments = std::vector<std::string>;

// Gives each test a scratch folder of its own. in_ and out_ are built from scratch_, so they have
// to be declared after it. Neither file exists until a test or the program writes it.
class BatchTest : public testing::Test {
 protected:
  // In English, whatever the machine's language.
  static ProgramResult Run(Arguments arguments) {
    // Put in front, so a test's own arguments keep their order and may still end in an option.
    arguments.insert(arguments.begin(), {"--language", "en"});
    return test_support::RunProgram(LOGPREP_BATCH, arguments);
  }

  test_support::ScratchFolder scratch_;
  const fs::path in_ = scratch_ / "raw.txt";
  const fs::path out_ = scratch_ / "formatted.txt";
};

TEST_F(BatchTest, WritesTheNormalisedReport) {
  // Mixes a lone LF, a CR LF and a last line without a break. The byte \xc6 at the end is no
  // complete UTF-8, so the text is not UTF-8.
  WriteBytes(in_, "alpha  599, 015!\n..599 ok?\r\nend\xc6");

  const ProgramResult result = Run({platform::PathToUtf8(in_), platform::PathToUtf8(out_)});

  EXPECT_EQ(result.status, 0);
  // The lone LF became CR LF, the run ".." that opens line two became one blank, and a blank was
  // appended after the last byte.
  EXPECT_EQ(ReadBytes(out_), "alpha 599 015 \r\n 599 ok \r\nend\xc6 ");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

// Each input is the same letter, a comma and the letter again, in another encoding, so one
// expected output serves them all. In Windows-1251 \xF0 is a different letter, so the KOI8-R cases
// pass only when the name given is honoured.
TEST_F(BatchTest, ReadsTheEncodingItsBytesTellOrTheOneNamed) {
  // IN and OUT stand for the two files' names.
  const struct {
    const char* name;
    // The UTF-16 literals hold zero bytes; the s suffix keeps what follows the first one.
    std::string raw;
    Arguments arguments;
  } cases[] = {
      {"UTF-16 LE with a mark", "\xFF\xFE\x1F\x04,\0\x1F\x04"s, {"IN", "OUT"}},
      {"UTF-8 without a mark", "\xD0\x9F,\xD0\x9F", {"IN", "OUT"}},
      {"KOI8-R named in small letters", "\xF0,\xF0", {"--encoding", "koi8-r", "IN", "OUT"}},
      {"UTF-16BE named", "\x04\x1F\0,\x04\x1F"s, {"--encoding", "UTF-16BE", "IN", "OUT"}},
      {"KOI8-R named after the files", "\xF0,\xF0", {"IN", "OUT", "--encoding", "KOI8-R"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(in_, c.raw);
    Arguments arguments = c.arguments;
    for (std::string& argument : arguments) {
      if (argument == "IN") argument = platform::PathToUtf8(in_);
      if (argument == "OUT") argument = platform::PathToUtf8(out_);
    }

    const ProgramResult result = Run(arguments);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(ReadBytes(out_), "\xCF \xCF ");  // П П
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(BatchTest, RefusesAnUnknownEncodingNamingTheKnownOnes) {
  const ProgramResult result =
      Run({"--encoding", "UTF8", platform::PathToUtf8(in_), platform::PathToUtf8(out_)});
  // IN was not written either. Status 2 instead of 1 shows that the name is refused before the
  // file is opened. Small letters are accepted, as koi8-r above shows, but a missing hyphen is
  // not.
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("logprep-batch: unknown encoding UTF8; the names are CP1251, CP866, "
                            "KOI8-R, ISO-8859-5, UTF-8, UTF-16LE, UTF-16BE\n"),
            std::string::npos)
      << result.err;
  EXPECT_FALSE(fs::exists(out_));
}

TEST_F(BatchTest, KeepsTheQsoLinesOfACabrilloLogAndSaysHowMany) {
  const ProgramResult cabrillo =
      Run({platform::PathToUtf8(FixturePath("cabrillo/RA3ABC.cbr")), platform::PathToUtf8(out_)});
  EXPECT_EQ(cabrillo.status, 0);
  EXPECT_EQ(ReadBytes(out_), Fixture("cabrillo/RA3ABC_qso.txt"));
  // The count goes to standard error, apart from the result.
  EXPECT_EQ(cabrillo.err, "logprep-batch: kept 4 QSO lines of a Cabrillo log\n");

  // Its result is a formatted report like any other: formatting it again changes nothing.
  const ProgramResult again = Run({platform::PathToUtf8(out_), platform::PathToUtf8(out_)});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(ReadBytes(out_), Fixture("cabrillo/RA3ABC_qso.txt"));
  // The first run dropped the START-OF-LOG: line, so the second sees a plain report and has no
  // count to tell. IN and OUT are one file here, which works because it is read in full before it
  // is replaced.
  EXPECT_EQ(again.err, "");
}

TEST_F(BatchTest, ReportsFileErrorsWithAFullStopAndStatusOne) {
  const fs::path missing = scratch_ / "missing.txt";
  // The folder in between is not created, so the load of in_ succeeds and the write fails.
  const fs::path unreachable = scratch_ / "no-such-folder" / "out.txt";
  WriteBytes(in_, "abc");

  const ProgramResult unreadable = Run({platform::PathToUtf8(missing), platform::PathToUtf8(out_)});
  EXPECT_EQ(unreadable.status, 1);
  // The full stop is added on output; the error's own text ends with the path.
  EXPECT_EQ(unreadable.err, "Cannot open file " + platform::PathToUtf8(missing) + ".\n");
  EXPECT_FALSE(fs::exists(out_));

  const ProgramResult uncreatable =
      Run({platform::PathToUtf8(in_), platform::PathToUtf8(unreachable)});
  EXPECT_EQ(uncreatable.status, 1);
  EXPECT_EQ(uncreatable.err, "Cannot create file " + platform::PathToUtf8(unreachable) + ".\n");
}

TEST_F(BatchTest, AnswersUsageErrorsWithStatusTwoAndHelpWithZero) {
  // One list is too short and one too long. Run still puts the language in front of the empty one.
  for (const Arguments& wrong : {Arguments{}, Arguments{"a", "b", "c"}}) {
    const ProgramResult result = Run(wrong);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("Usage: logprep-batch [--encoding NAME] [--language ru|en] IN OUT"),
              std::string::npos);
  }

  const ProgramResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  // Help that was asked for goes to standard output, while the usage after a wrong command line
  // goes to standard error.
  EXPECT_NE(help.out.find("Usage: logprep-batch [--encoding NAME] [--language ru|en] IN OUT"),
            std::string::npos);
  EXPECT_EQ(help.err, "");
}

}  // namespace
