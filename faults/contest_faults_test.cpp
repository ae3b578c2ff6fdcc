// qsotally-contest as a process when some of its logs fail in every way a log can: each
// failure stays in its own row of the standings and the other logs score all the same; and
// when the earlier run it is to replace cannot be read.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support/files.h"
#include "test_support/posix/shell.h"
#include "test_support/worked_example.h"
#include "text/line_document.h"

namespace faults {
namespace {

using namespace test_support;

namespace fs = std::filesystem;

constexpr fs::perms kReadable =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;

// The start of a command line that runs a program as an unprivileged user, whom permission
// bits stop as they would stop any operator.
std::string AsAnOrdinaryUser() {
  return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

TEST(ContestFaults, EachFailingLogHasItsRowAndTheOthersScore) {
  const ScratchFolder scratch;
  const auto log = [&](const char* name, const std::string& bytes, fs::perms perms = kReadable) {
    WriteBytes(scratch / name, bytes);
    fs::permissions(scratch / name, perms);
  };
  const std::string long_callsign(300, 'A');  // too long to name a folder
  std::string large_report;                   // its files pass the small disk
  for (int i = 0; i < 200; ++i) large_report += WorkedExample::Report();
  log("QQ1.txt", WorkedExample::Report());
  log("unreadable.txt", WorkedExample::Report(), fs::perms::none);
  log("big.txt", std::string(text::LineDocument::kCapacity + 1, '5'));
  log("long.txt", "CALLSIGN: " + long_callsign + "\r\n" + WorkedExample::Report());
  log("large.txt", large_report);
  log("QQ2.txt", WorkedExample::Report());
  fs::create_directory(scratch / "out");
  fs::permissions(scratch / "out", fs::perms::all);
  std::string command = "trap '' XFSZ; ulimit -f 16; exec " + AsAnOrdinaryUser();
  command += Quoted(QSOTALLY_CONTEST) + " --language en --column 3 --zone 12 --jobs 3 --out " +
             Quoted((scratch / "out").string());
  for (const char* name : {"QQ1.txt", "missing.txt", "unreadable.txt", "big.txt", "long.txt",
                           "large.txt", "QQ2.txt"}) {
    command += " " + Quoted((scratch / name).string());
  }

  const ProgramResult result = RunCommand(command);

  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_TRUE(result.out.starts_with("logs scored: 2, failed: 5, ")) << result.out;
  const std::string in = scratch.path().string() + "/";
  const std::string failed = ",,,,,,,,";  // the empty rank and numbers of a failed log
  const std::vector<std::string> rows = {
      "rank,callsign,category,log file,folder,QSO lines,QSO points,zones,clubs,score,"
      "claimed score,difference,status",
      "1,QQ1,," + in + "QQ1.txt,QQ1,5,17,2,2,68,,,ok",
      "1,QQ2,," + in + "QQ2.txt,QQ2,5,17,2,2,68,,,ok",
      ",big,," + in + "big.txt,big" + failed + "Text exceeds memo capacity.",
      ",large,," + in + "large.txt,large" + failed + "Stream write error.",
      "," + long_callsign + ",," + in + "long.txt," + long_callsign + failed +
          "Cannot create file C:\\Ball_OSO.cbr.",
      ",missing,," + in + "missing.txt,missing" + failed + "Cannot open file " + in +
          "missing.txt.",
      ",unreadable,," + in + "unreadable.txt,unreadable" + failed + "Cannot open file " + in +
          "unreadable.txt.",
  };
  std::string csv = "\xEF\xBB\xBF";
  for (const std::string& row : rows) csv += row + "\r\n";
  EXPECT_EQ(ReadBytes(scratch / "out" / "standings.csv"), csv);
  EXPECT_EQ(NamesIn(scratch / "out"),
            (std::vector<std::string>{"QQ1", "QQ2", "large", "standings.csv", "standings.html"}));
  EXPECT_EQ(NamesIn(scratch / "out" / "large"), std::vector<std::string>{})
      << "no temporary file left";
  EXPECT_EQ(ReadBytes(scratch / "out" / "QQ2" / "Ball_OSO.cbr"), WorkedExample::Detail());
}

// Which folders the earlier run made is unknown: nothing may be removed, nor anything scored.
TEST(ContestFaults, AnUnreadableEarlierStandingsCsvStopsTheRunAndLeavesDirAsItWas) {
  const ScratchFolder scratch;
  PlaceFile(scratch / "QQ1.txt", WorkedExample::Report(), kReadable);
  const fs::path out = scratch / "out";
  PlaceFile(out / "QQ1" / "QQ1_itog.cbr", "earlier", kReadable);
  PlaceFile(out / "standings.html", "earlier", kReadable);
  PlaceFile(out / "standings.csv", "\xEF\xBB\xBFrank,callsign,category,log file,folder\r\n",
            fs::perms::none);
  fs::permissions(out, fs::perms::all);
  fs::permissions(out / "QQ1", fs::perms::all);
  const FolderSnapshot before = SnapshotOf(out);

  const ProgramResult result =
      RunCommand("exec " + AsAnOrdinaryUser() + Quoted(QSOTALLY_CONTEST) +
                 " --language en --column 3 --zone 12 --out " + Quoted(out.string()) + " " +
                 Quoted((scratch / "QQ1.txt").string()));

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Cannot open file " + (out / "standings.csv").string() + ".\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(SnapshotOf(out), before);
}

}  // namespace
}  // namespace faults
