// qsotally-batch and logprep-batch as processes, when their files are refused: the exit status,
// the message on standard error (with the error box's full stop rule), and the files on disk.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"
#include "test_support/posix/shell.h"
#include "test_support/worked_example.h"
#include "text/line_document.h"

namespace faults {
namespace {

using namespace test_support;

namespace fs = std::filesystem;

// Put at an output path before the run, so a comparison afterwards shows whether a refused save
// touched the file.
const std::string kOld = "bytes from an earlier run\r\n";
// The rows that use this mode start the tool as kPlain. The refusal is thus expected even when the
// tests run as root, whom the permission bits alone would not stop.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read;
constexpr fs::perms kWritable = fs::perms::owner_read | fs::perms::owner_write;

// How the tool is started: as it is, as the unprivileged user, or with writes limited to
// 1024 bytes per file and the limit's signal ignored, so that a save meets a full disk.
enum class Start { kPlain, kUnprivileged, kSmallDisk };

// Callers append the quoted program path directly, so the returned text must end in a space. The
// exec replaces the shell with the tool, which makes the exit status the tool's own.
std::string Prefix(Start start) {
  switch (start) {
    case Start::kPlain:
      return "exec ";
    case Start::kUnprivileged:
      // Only root can switch user and clear groups, so for anybody else the plain prefix is used
      // and setpriv is not called.
      return ::geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups "
                              : "exec ";
    case Start::kSmallDisk:
      // The ignored signal and the limit are both inherited through exec, so they must be set
      // before it. Without the trap, a write past 1024 bytes would end the tool by signal instead
      // of failing with an error it can report.
      return "trap '' XFSZ; ulimit -f 1; exec ";
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return "";
}

// A report whose detail file is larger than the small disk.
std::string LongReport() {
  std::string report;
  // Forty copies make the output outgrow the limit of kSmallDisk. The limit is set only in the
  // tool's shell, so the test itself can still write this report in full.
  for (int i = 0; i < 40; ++i) report += WorkedExample::Report();
  return report;
}

// Both tests run a row the same way: prepare fills a new scratch folder, the tool starts with
// input and output joined to that folder, and standard error must equal the expanded error text.
struct BatchFault {
  const char* name;
  Start start;
  std::function<void(const ScratchFolder&)> prepare;
  const char* input;   // relative to the scratch folder
  const char* output;  // the --out folder or OUT file, relative to the scratch folder
  const char* error;   // standard error; "%s" stands for the input's or output's path
  bool names_output;   // whether "%s" is the output (else the input)
};

// Read permission for others lets user 65534 open the report, so that an unprivileged run gets
// past its input and fails at the output.
void ReportAt(const ScratchFolder& scratch, std::string_view bytes = WorkedExample::Report()) {
  WriteBytes(scratch / "report.txt", bytes);
  fs::permissions(scratch / "report.txt", kWritable | fs::perms::others_read);
}

TEST(QsotallyBatchFaults, ExitOneWithTheMessageAndNoFileLosesAByte) {
  struct Case {
    BatchFault fault;
    // File names mapped to their bytes. Empty is right for a folder without files and for one that
    // cannot exist, such as a_file/out.
    std::map<std::string, std::string> files;  // the --out folder afterwards
  };
  const Case cases[] = {
      {{"report missing", Start::kPlain, [](auto&) {}, "missing.txt", "out",
        "Cannot open file %s.\n", false},
       {}},
      {{"report is a folder", Start::kPlain, [](auto& s) { fs::create_directory(s / "dir"); },
        "dir", "out", "Cannot open file %s.\n", false},
       {}},
      {{"report unreadable", Start::kUnprivileged,
        [](auto& s) {
          ReportAt(s);
          // Takes back the read permission for others that ReportAt gave, so the owner can still
          // read the report but user 65534 cannot.
          fs::permissions(s / "report.txt", kWritable);
        },
        "report.txt", "out", "Cannot open file %s.\n", false},
       {}},
      {{"report over the capacity", Start::kPlain,
        [](auto& s) { ReportAt(s, std::string(text::LineDocument::kCapacity + 1, '5')); },
        "report.txt", "out", "Text exceeds memo capacity.\n", false},
       {}},
      {{"out folder cannot be created", Start::kPlain,
        [](auto& s) {
          ReportAt(s);
          // A regular file stands where a parent folder is needed, so a_file/out cannot be created
          // by any user, root included.
          WriteBytes(s / "a_file", "");
        },
        "report.txt", "a_file/out", "Cannot create file C:\\Ball_OSO.cbr.\n", false},
       {}},
      {{"out folder not writable", Start::kUnprivileged,
        [](auto& s) {
          ReportAt(s);
          // The folder belongs to the user running the tests. Under a usual umask such as 022
          // others cannot write to it, so user 65534 can create nothing there.
          fs::create_directory(s / "out");
        },
        "report.txt", "out", "Cannot create file C:\\Ball_OSO.cbr.\n", false},
       {}},
      {{"score file read-only", Start::kPlain,
        [](auto& s) {
          ReportAt(s);
          // Only the second file is refused, so the complete new detail file is expected beside
          // the old score file. This row's message ends in two spaces and no full stop, unlike the
          // others.
          PlaceFile(s / "out" / "QQ9XX_itog.cbr", kOld, kReadOnly);
        },
        "report.txt", "out", "Cannot create file C:\\QQ9XX_itog.cbr  \n", false},
       {{"Ball_OSO.cbr", WorkedExample::Detail()}, {"QQ9XX_itog.cbr", kOld}}},
      {{"disk full in the detail file", Start::kSmallDisk,
        [](auto& s) {
          ReportAt(s, LongReport());
          // The old detail file must survive the failed write, and no score file is expected, so
          // the run has to stop at the first save that fails.
          PlaceFile(s / "out" / "Ball_OSO.cbr", kOld, kWritable);
        },
        "report.txt", "out", "Stream write error.\n", false},
       {{"Ball_OSO.cbr", kOld}}},
  };
  for (const Case& c : cases) {
    const BatchFault& fault = c.fault;
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    fault.prepare(scratch);
    const ProgramResult result = RunCommand(
        Prefix(fault.start) + Quoted(QSOTALLY_BATCH) +
        " --language en --column 3 --call QQ9XX --zone 12 --out " +
        Quoted((scratch / fault.output).string()) + " " + Quoted((scratch / fault.input).string()));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, WithPath(fault.error, scratch / fault.input));
    EXPECT_EQ(result.out, "");
    // Comparing the whole map makes a file too many fail the case as well as a changed one.
    EXPECT_EQ(FilesIn(scratch / fault.output), c.files);
  }
}

TEST(LogprepBatchFaults, ExitOneWithTheMessageAndTheOutputLosesNoByte) {
  const BatchFault faults[] = {
      {"input missing", Start::kPlain, [](auto&) {}, "missing.txt", "out.txt",
       "Cannot open file %s.\n", false},
      {"input unreadable", Start::kUnprivileged,
       [](auto& s) {
         ReportAt(s);
         fs::permissions(s / "report.txt", kWritable);
       },
       "report.txt", "out.txt", "Cannot open file %s.\n", false},
      {"input over the capacity", Start::kPlain,
       [](auto& s) { ReportAt(s, std::string(text::LineDocument::kCapacity + 1, 'a')); },
       "report.txt", "out.txt", "Text exceeds memo capacity.\n", false},
      {"output folder missing", Start::kPlain, [](auto& s) { ReportAt(s); }, "report.txt",
       "none/out.txt", "Cannot create file %s.\n", true},
      {"output read-only", Start::kPlain,
       [](auto& s) {
         ReportAt(s);
         // The file is there and readable, so this row tests the refusal to replace it, and its
         // old bytes are compared after the run.
         PlaceFile(s / "out.txt", kOld, kReadOnly);
       },
       "report.txt", "out.txt", "Cannot create file %s.\n", true},
      {"output is a folder", Start::kPlain,
       [](auto& s) {
         ReportAt(s);
         fs::create_directory(s / "out.txt");
       },
       "report.txt", "out.txt", "Cannot create file %s.\n", true},
      {"disk full part way", Start::kSmallDisk,
       [](auto& s) {
         ReportAt(s, LongReport());
         PlaceFile(s / "out.txt", kOld, kWritable);
       },
       "report.txt", "out.txt", "Stream write error.\n", true},
  };
  for (const BatchFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ScratchFolder scratch;
    fault.prepare(scratch);
    const fs::path input = scratch / fault.input;
    const fs::path output = scratch / fault.output;
    // Must be taken before the tool runs. It is true only for the rows that placed kOld at the
    // output; a missing output or a folder has no bytes to compare.
    const bool had_output = fs::is_regular_file(output);
    const auto names = NamesIn(scratch.path());
    const ProgramResult result =
        RunCommand(Prefix(fault.start) + Quoted(LOGPREP_BATCH) + " --language en " +
                   Quoted(input.string()) + " " + Quoted(output.string()));
    EXPECT_EQ(result.status, 1);
    // Messages about reading name the input and those about saving name the output, so the row
    // says which path to put in.
    EXPECT_EQ(result.err, WithPath(fault.error, fault.names_output ? output : input));
    if (had_output) {
      EXPECT_EQ(ReadBytes(output), kOld);
    }
    EXPECT_EQ(NamesIn(scratch.path()), names) << "no file created, no temporary file left";
  }
}

TEST(LogprepBatchFaults, SavesThroughASymbolicLinkToItsTarget) {
  const ScratchFolder scratch;
  ReportAt(scratch, "a,b\r\n");
  PlaceFile(scratch / "real.txt", kOld, kWritable);
  // The relative target is resolved from the link's own folder, so it means the real.txt beside
  // it.
  fs::create_symlink("real.txt", scratch / "link.txt");
  const ProgramResult result =
      RunCommand(Quoted(LOGPREP_BATCH) + " " + Quoted((scratch / "report.txt").string()) + " " +
                 Quoted((scratch / "link.txt").string()));
  EXPECT_EQ(result.status, 0) << result.err;
  // A save that renamed a new file over link.txt would turn the link into a regular file and fail
  // here.
  EXPECT_TRUE(fs::is_symlink(scratch / "link.txt"));
  // From "a,b" and a line break, the comma has become a space and one more space follows the line
  // break.
  EXPECT_EQ(ReadBytes(scratch / "real.txt"), "a b\r\n ");
}

}  // namespace
}  // namespace faults
