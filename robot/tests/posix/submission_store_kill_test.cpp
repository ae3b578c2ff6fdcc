// A robot killed while it stores uploads, on POSIX systems: every upload whose receipt went out
// is there when it starts again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "robot/submission_store.h"
#include "test_support/files.h"

namespace robot {
namespace {

const char* const kCallsigns[] = {"RA3ABC", "ua9xyz", "Ra3Abc"};

// The upload numbered `number`, in a child that keeps uploads one after another.
std::string UploadBytes(std::int64_t number) {
  return "START-OF-LOG: 3.0\r\nSOAPBOX: upload " + std::to_string(number) + "\r\n" +
         std::string(static_cast<std::size_t>(number % 7) * 1000, 'q');
}
std::string CallsignOf(std::int64_t number) { return kCallsigns[number % 3]; }
std::string LogsNameOf(std::int64_t number) {
  return number % 3 == 1 ? "UA9XYZ.log" : "RA3ABC.log";
}

// Keeps uploads until it is killed, telling each receipt's number down `receipts` once Keep
// has returned it, as the server sends a receipt.
[[noreturn]] void KeepUploading(const std::filesystem::path& data, int receipts) {
  try {
    SubmissionStore store(data);
    for (std::int64_t number = 1;; ++number) {
      const Submission kept = store.Keep(UploadBytes(number), {CallsignOf(number), "", 1, 1, ""});
      if (::write(receipts, &kept.number, sizeof kept.number) != sizeof kept.number) ::_exit(2);
    }
  } catch (...) {
    ::_exit(1);
  }
}

TEST(SubmissionStoreKilled, LosesNoUploadWhoseReceiptWentOutAndHealsLogs) {
  // Each round kills the child after another number of receipts and a little later each time,
  // so that the kill lands at another step of storing the next upload: an upload takes a few
  // syncs of the disk, some milliseconds.
  for (int round = 0; round < 12; ++round) {
    const int receipts_before_kill = 1 + 3 * round;
    const auto delay = std::chrono::microseconds(round * 1500);
    SCOPED_TRACE(round);
    const test_support::ScratchFolder data;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      KeepUploading(data.path(), ends[1]);
    }
    ::close(ends[1]);
    std::vector<std::int64_t> receipts;
    std::int64_t number = 0;
    while (static_cast<int>(receipts.size()) < receipts_before_kill &&
           ::read(ends[0], &number, sizeof number) == sizeof number) {
      receipts.push_back(number);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ends[0]);
    ASSERT_EQ(static_cast<int>(receipts.size()), receipts_before_kill) << "the child failed";

    SubmissionStore store(data.path());
    for (const std::int64_t receipt : receipts) {
      const std::optional<Submission> kept = store.Find(receipt);
      ASSERT_TRUE(kept.has_value()) << receipt;
      EXPECT_EQ(test_support::ReadBytes(store.FileOf(*kept)), UploadBytes(receipt));
    }
    std::map<std::string, std::string> latest;
    for (const Submission& row : store.All())
      latest[LogsNameOf(row.number)] = UploadBytes(row.number);
    EXPECT_EQ(test_support::FilesIn(data / "logs"), latest);
    const std::int64_t next = store.Keep("after", {"DL1AA", "", 1, 1, ""}).number;
    for (const std::string& name : test_support::NamesIn(data / "submissions")) {
      EXPECT_LE(std::stoll(name), next) << name;
    }
  }
}

}  // namespace
}  // namespace robot
