#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BatchTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / "logprep-batch-";
    folder_ += std::to_string(std::random_device{}());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs logprep-batch with `arguments` (already quoted for the shell); gives its exit status
  // and leaves its standard output and error in stdout_ and stderr_.
  int Run(const std::string& arguments) {
    const fs::path out = folder_ / "stdout", err = folder_ / "stderr";
    const std::string command = std::string("'") + LOGPREP_BATCH + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    stdout_ = ReadFile(out);
    stderr_ = ReadFile(err);
    fs::remove(out);
    fs::remove(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Quoted(const fs::path& file) { return "'" + file.string() + "'"; }

  fs::path folder_;
  std::string stdout_, stderr_;
};

TEST_F(BatchTest, WritesTheNormalisedReport) {
  const fs::path in = folder_ / "raw.txt", out = folder_ / "formatted.txt";
  std::ofstream(in, std::ios::binary) << "alpha  599, 015!\n..599 ok?\r\nend\xc6";

  EXPECT_EQ(Run(Quoted(in) + " " + Quoted(out)), 0);
  EXPECT_EQ(ReadFile(out), "alpha 599 015 \r\n 599 ok \r\nend\xc6 ");
  EXPECT_EQ(stdout_, "");
  EXPECT_EQ(stderr_, "");
}

TEST_F(BatchTest, ReadsTheEncodingItsBytesTellOrTheOneNamed) {
  const struct {
    const char* name;
    std::string raw;
    std::string options;
  } cases[] = {
      {"UTF-16 LE with a mark", "\xFF\xFE\x1F\x04,\0\x1F\x04"s, ""},
      {"UTF-8 without a mark", "\xD0\x9F,\xD0\x9F", ""},
      {"KOI8-R named in small letters", "\xF0,\xF0", "--encoding koi8-r "},
      {"UTF-16BE named", "\x04\x1F\0,\x04\x1F"s, "--encoding UTF-16BE "},
  };
  const fs::path in = folder_ / "raw.txt", out = folder_ / "formatted.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(in, std::ios::binary | std::ios::trunc) << c.raw;
    EXPECT_EQ(Run(c.options + Quoted(in) + " " + Quoted(out)), 0);
    EXPECT_EQ(ReadFile(out), "\xCF \xCF ");  // П П
    EXPECT_EQ(stderr_, "");
  }
}

TEST_F(BatchTest, RefusesAnUnknownEncodingNamingTheKnownOnes) {
  EXPECT_EQ(Run("--encoding UTF8 in.txt out.txt"), 2);
  EXPECT_NE(stderr_.find("logprep-batch: unknown encoding UTF8; the names are CP1251, CP866, "
                         "KOI8-R, ISO-8859-5, UTF-8, UTF-16LE, UTF-16BE\n"),
            std::string::npos)
      << stderr_;
  EXPECT_FALSE(fs::exists(folder_ / "out.txt"));
}

TEST_F(BatchTest, KeepsTheQsoLinesOfACabrilloLogAndSaysHowMany) {
  const fs::path cabrillo = fs::path(TESTDATA_DIR) / "cabrillo";
  const fs::path out = folder_ / "RA3ABC_qso.txt";

  EXPECT_EQ(Run(Quoted(cabrillo / "RA3ABC.cbr") + " " + Quoted(out)), 0);
  EXPECT_EQ(ReadFile(out), ReadFile(cabrillo / "RA3ABC_qso.txt"));
  EXPECT_EQ(stderr_, "logprep-batch: kept 4 QSO lines of a Cabrillo log\n");

  // Its result is a formatted report like any other: formatting it again changes nothing.
  EXPECT_EQ(Run(Quoted(out) + " " + Quoted(out)), 0);
  EXPECT_EQ(ReadFile(out), ReadFile(cabrillo / "RA3ABC_qso.txt"));
  EXPECT_EQ(stderr_, "");
}

TEST_F(BatchTest, ReportsFileErrorsWithAFullStopAndStatusOne) {
  const fs::path in = folder_ / "raw.txt", missing = folder_ / "missing.txt";
  const fs::path unreachable = folder_ / "no-such-folder" / "out.txt";
  std::ofstream(in, std::ios::binary) << "abc";

  EXPECT_EQ(Run(Quoted(missing) + " " + Quoted(folder_ / "out.txt")), 1);
  EXPECT_EQ(stderr_, "Cannot open file " + missing.string() + ".\n");
  EXPECT_FALSE(fs::exists(folder_ / "out.txt"));

  EXPECT_EQ(Run(Quoted(in) + " " + Quoted(unreachable)), 1);
  EXPECT_EQ(stderr_, "Cannot create file " + unreachable.string() + ".\n");
}

TEST_F(BatchTest, AnswersUsageErrorsWithStatusTwoAndHelpWithZero) {
  EXPECT_EQ(Run(""), 2);
  EXPECT_NE(stderr_.find("Usage: logprep-batch [--encoding NAME] IN OUT"), std::string::npos);
  EXPECT_EQ(Run("a b c"), 2);
  EXPECT_NE(stderr_.find("Usage: logprep-batch [--encoding NAME] IN OUT"), std::string::npos);

  EXPECT_EQ(Run("--help"), 0);
  EXPECT_NE(stdout_.find("Usage: logprep-batch [--encoding NAME] IN OUT"), std::string::npos);
  EXPECT_EQ(stderr_, "");
}

}  // namespace
