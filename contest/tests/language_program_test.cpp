// The language of the three command-line tools, run as processes: the user's locale
// variables choose it, --language chooses outright, and the files written stay the same.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/posix/shell.h"

namespace contest {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Runs over fixtures start in this folder, so their arguments can name logs by relative path, such
// as "contest".
const fs::path kTestdata = test_support::FixturePath("");

// How a run is given its language: the locale variables (LC_ALL and LC_MESSAGES unset) and
// the option, if any.
struct LanguageChoice {
  // Labels the failure trace and also names an output folder in the pages test, so it has to be
  // unique among the choices and hold no slash.
  const char* name;
  const char* lang;
  Arguments option;
  // The language the run is expected to speak. It also serves as an array index in the tests
  // below: false picks element 0, English, and true picks element 1, Russian.
  bool russian;
};

// The order matters: tests take elements 0 and 1 as their Russian and English runs. Those two have
// the same LANG and differ only in the option, so the second also shows that --language overrides
// the locale.
const LanguageChoice kChoices[] = {
    {"LANG Russian", "ru_RU.UTF-8", {}, true},
    {"LANG Russian, --language en", "ru_RU.UTF-8", {"--language", "en"}, false},
    {"LANG C, --language ru", "C", {"--language", "ru"}, true},
    {"LANG English", "en_GB.UTF-8", {}, false},
};

// Runs `program` in `folder` with LANG set as `choice` says and its option before `arguments`.
test_support::ProgramResult RunIn(const fs::path& folder, const LanguageChoice& choice,
                                  const char* program, const Arguments& arguments) {
  // Works on a copy, because the choices are shared by all tests.
  Arguments all = choice.option;
  all.insert(all.end(), arguments.begin(), arguments.end());
  // LC_ALL and LC_MESSAGES take precedence over LANG, so values inherited from the developer's
  // shell would decide the language if they stayed set. The && chain keeps the program from
  // running in the wrong folder when cd fails. The LANG value goes in unquoted and must hold
  // nothing the shell treats specially.
  return test_support::RunCommand("cd " + test_support::Quoted(folder.string()) +
                                  " && unset LC_ALL LC_MESSAGES && export LANG=" + choice.lang +
                                  " && " + test_support::CommandLine(program, all));
}

class LanguageProgramTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so files written by one test are not
  // seen by another.
  test_support::ScratchFolder scratch_;
};

TEST_F(LanguageProgramTest, TheUsersLanguageOrTheOptionChoosesHelpAndErrors) {
  // The first line is the one that fails: with --column 1 the scoring run tries to read '1-' as a
  // number.
  test_support::WriteBytes(scratch_ / "report.txt", "1-ABC\r\n12ABC\r\n");
  const struct {
    const char* program;
    const char* name;
    Arguments failing;
    // The exit status is 1 when an input cannot be opened or scored and 2 when the command line
    // itself is incomplete.
    int status;
    // Both texts are only the beginning of what is expected on standard error. The usage text of
    // the last tool goes on after its name, and the rest is left unchecked.
    std::string english;
    std::string russian;
  } tools[] = {
      {LOGPREP_BATCH,
       "logprep-batch",
       {"missing.txt", "out.txt"},
       1,
       "Cannot open file missing.txt.\n",
       "Не удаётся открыть файл missing.txt.\n"},
      {QSOTALLY_BATCH,
       "qsotally-batch",
       {"--column", "1", "--call", "QQ9XX", "--zone", "12", "--out", "out", "report.txt"},
       1,
       "qsotally-batch: report.txt:1: '1-' is not a valid integer value.\n",
       "qsotally-batch: report.txt:1: «1-» не является целым числом.\n"},
      {QSOTALLY_CONTEST,
       "qsotally-contest",
       {"--column", "3", "--zone", "1", "--out", "out"},
       2,
       "qsotally-contest: no LOG given\nUsage: qsotally-contest ",
       "qsotally-contest: не задан ни один LOG\nИспользование: qsotally-contest "},
  };
  for (const auto& tool : tools) {
    for (const LanguageChoice& choice : kChoices) {
      SCOPED_TRACE(std::string(tool.name) + ", " + choice.name);
      // Help is expected on standard output with status 0, whereas the failing run below is judged
      // by its standard error.
      const test_support::ProgramResult help =
          RunIn(scratch_.path(), choice, tool.program, {"--help"});
      EXPECT_EQ(help.status, 0);
      EXPECT_TRUE(help.out.starts_with(std::string(choice.russian ? "Использование: " : "Usage: ") +
                                       tool.name + " "))
          << help.out;

      const test_support::ProgramResult failed =
          RunIn(scratch_.path(), choice, tool.program, tool.failing);
      EXPECT_EQ(failed.status, tool.status);
      EXPECT_TRUE(failed.err.starts_with(choice.russian ? tool.russian : tool.english))
          << failed.err;
    }
  }
}

TEST_F(LanguageProgramTest, TheToolsSayWhatTheyDidInRussian) {
  const LanguageChoice& russian = kChoices[0];
  // The output of the first run is the input of the second, so the two must stay in this order.
  // The path is absolute because the first run starts in the fixture folder and the second in the
  // scratch folder.
  const fs::path qso_lines = scratch_ / "RA3ABC_qso.txt";

  const test_support::ProgramResult formatted =
      RunIn(kTestdata, russian, LOGPREP_BATCH, {"cabrillo/RA3ABC.cbr", qso_lines.string()});
  EXPECT_EQ(formatted.err, "logprep-batch: из журнала Cabrillo оставлено строк QSO: 4\n");

  const test_support::ProgramResult scored =
      RunIn(scratch_.path(), russian, QSOTALLY_BATCH,
            {"--column", "auto", "--call", "RA3ABC", "--zone", "16", qso_lines.string()});
  EXPECT_EQ(scored.err, "qsotally-batch: столбец 11\n");
  // The summary line is the result file's last line, the same in every language.
  EXPECT_EQ(scored.out, "RA3ABC   8  ball for QSO   3   zone  3  club          Itog:  48\n");

  const test_support::ProgramResult contest = RunIn(
      kTestdata, russian, QSOTALLY_CONTEST,
      {"--column", "auto", "--zone-column", "8", "--out", (scratch_ / "out").string(), "contest"});
  // The elapsed seconds differ from run to run, so they are matched by pattern. regex_match has to
  // cover the whole output, which means any extra line on standard output fails the test.
  EXPECT_TRUE(std::regex_match(
      contest.out, std::regex("журналов подсчитано: 7, с ошибкой: 1, секунд: [0-9]+\\.[0-9]{2}\n")))
      << contest.out;
}

// The standings page and each check report, text and page, speak the run's language, the
// pages' lang attribute saying which; a failed log's status among them.
TEST_F(LanguageProgramTest, ThePagesAndCheckReportsAreInTheRunsLanguage) {
  // English comes first and Russian second, as the index taken from choice.russian requires. The
  // angle brackets around failed_status make it match the entire text of an element, not a part of
  // a longer message.
  const struct {
    const char* lang;
    const char* standings_heading;
    const char* failed_status;
    const char* check_title;
    const char* lines_by_band;
  } in[2] = {
      {"en", "<h1>Contest standings</h1>", ">No column of the received exchange can be suggested.<",
       "Cross-check of UA1AAA",
       "\nQSO lines by band:\n  band       before the check  after the check\n"},
      {"ru", "<h1>Итоги теста</h1>",
       ">Не удаётся определить столбец принятого контрольного номера.<",
       "Перекрёстная проверка UA1AAA",
       "\nСтроки QSO по диапазонам:\n  диапазон      до проверки  после проверки\n"},
  };
  for (const LanguageChoice& choice : kChoices) {
    SCOPED_TRACE(choice.name);
    const auto& words = in[choice.russian];
    // Each choice writes to its own folder, so a page left by an earlier run cannot satisfy the
    // checks of a later one.
    const fs::path out = scratch_ / choice.name;
    RunIn(kTestdata, choice, QSOTALLY_CONTEST,
          {"--column", "auto", "--zone-column", "8", "--cross-check", "--out", out.string(),
           "crosscheck"});
    // The search is for both attributes side by side in this order, so a page that separates or
    // swaps them fails.
    const std::string lang =
        "lang=\"" + std::string(words.lang) + "\" xml:lang=\"" + words.lang + "\"";
    const std::string standings = test_support::ReadBytes(out / "standings.html");
    EXPECT_NE(standings.find(lang), std::string::npos);
    EXPECT_NE(standings.find(words.standings_heading), std::string::npos);
    EXPECT_NE(standings.find(words.failed_status), std::string::npos);
    const std::string check_text = test_support::ReadBytes(out / "UA1AAA" / "UA1AAA_check.txt");
    // The text report has to open with the title and an empty line; the page below carries the
    // same title as its heading.
    EXPECT_TRUE(check_text.starts_with(std::string(words.check_title) + "\n\n")) << check_text;
    EXPECT_NE(check_text.find(words.lines_by_band), std::string::npos) << check_text;
    const std::string check_page = test_support::ReadBytes(out / "UA1AAA" / "UA1AAA_check.html");
    EXPECT_NE(check_page.find(lang), std::string::npos);
    EXPECT_NE(check_page.find("<h1>" + std::string(words.check_title) + "</h1>"),
              std::string::npos);
  }
}

// The CSV files and the result files below a folder, by relative path, with their bytes.
std::map<std::string, std::string> FilesForProgramsBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    // Pages and text reports are left out because their wording follows the run's language, so
    // they would differ between the runs compared.
    if (path.extension() == ".csv" || path.extension() == ".cbr") {
      // Keys relative to the folder let the maps of two different output folders be compared
      // directly.
      files[path.lexically_relative(folder).string()] = test_support::ReadBytes(path);
    }
  }
  return files;
}

TEST_F(LanguageProgramTest, TheFilesForProgramsAreTheSameInEitherLanguage) {
  const struct {
    const char* name;
    Arguments arguments;
  } runs[] = {
      {"scored", {"--column", "auto", "--zone-column", "8", "contest"}},
      {"checked", {"--column", "auto", "--zone-column", "8", "--cross-check", "crosscheck"}},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    // Element 0 holds the English run's files and element 1 the Russian run's.
    std::map<std::string, std::string> in_each[2];
    for (const LanguageChoice& choice : {kChoices[0], kChoices[1]}) {
      const fs::path out = scratch_ / run.name / (choice.russian ? "ru" : "en");
      Arguments arguments = {"--out", out.string()};
      // The run's own arguments go in front, so --out follows the log folder and the program has
      // to accept an option after a LOG.
      arguments.insert(arguments.begin(), run.arguments.begin(), run.arguments.end());
      RunIn(kTestdata, choice, QSOTALLY_CONTEST, arguments);
      in_each[choice.russian] = FilesForProgramsBelow(out);
    }
    // Without this check two runs that wrote nothing would compare as equal.
    EXPECT_TRUE(in_each[0].contains("standings.csv"));
    EXPECT_EQ(in_each[0], in_each[1]);
  }
}

}  // namespace
}  // namespace contest
