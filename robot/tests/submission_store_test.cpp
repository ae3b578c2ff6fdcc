/*
 * Exercises the store of uploads through its public calls and then looks at the disk and the
 * database directly. Each upload leaves a numbered file in submissions/, a row in robot.sqlite
 * and, as the latest of its callsign, a copy in logs/. Many tests close the store, alter the
 * folder as a kill or a loss would, and open it again, because opening is when numbering is picked
 * up and logs/ is repaired. The clock is passed in, so the recorded times can be compared exactly.
 */
#include "robot/submission_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "text/errors.h"

namespace robot {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test_support::FilesIn;
using test_support::ReadBytes;
using test_support::WriteBytes;

// 109 bytes with the carriage returns counted, the size the tests expect; any edit here changes
// both the size and the digest below.
const std::string kFirstLog =
    "START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\n"
    "QSO: 14000 CW 2026-01-10 1200 RA3ABC 599 16 UA9XYZ 599 17\r\nEND-OF-LOG:\r\n";
const char* const kFirstLogSha256 =
    "60ee493b88111b897310a595b9251d8a7a198853e57ef06e132443db3a498e78";
// The same station again, its callsign in lower case, with bytes no text reading may alter.
const std::string kSecondLog =
    "START-OF-LOG: 3.0\r\nCALLSIGN: ra3abc\r\nSOAPBOX: \xCF\xF0\xE8\xE2\xE5\xF2\x00\xFF\r\n"
    "END-OF-LOG:"s;
// Taken over all 67 bytes of kSecondLog, including the zero byte, which the s suffix keeps in the
// string.
const char* const kSecondLogSha256 =
    "d7fa3284de47b1cda9d07b4ba3752fdc0e8c189ccbcb2a339ed1321a76cce1be";

// The score can be passed as nullopt to stand for a log without one, which the database must keep
// apart from 0.
SubmissionFacts Facts(std::string callsign, std::optional<std::int64_t> score = 48) {
  return {std::move(callsign), "SINGLE-OP ALL LOW", 1, score, "192.0.2.7"};
}

// 2026-12-17 16:46:45 UTC, and a second later at each call, so each submission's time is known.
Clock TickingClock() {
  // Held by a shared pointer, so copies of the clock go on counting together and a store opened
  // later does not start again at the first second.
  auto ticks = std::make_shared<int>(0);
  return [ticks] {
    using namespace std::chrono;
    // The old value of the counter is added, so the first call gives 16:46:45 and the second
    // 16:46:46.
    return sys_days(year(2026) / December / 17) + hours(16) + minutes(46) +
           seconds(45 + (*ticks)++);
  };
}

// Every row of a query on the robot's database, read with SQLite itself, each value as text
// ("NULL" for none).
std::vector<std::vector<std::string>> Query(const fs::path& database, const char* sql) {
  sqlite3* connection = nullptr;
  // SQLite takes file names in UTF-8 on each platform, hence the conversion. The connection is
  // read-only, so looking cannot change what is being tested.
  EXPECT_EQ(sqlite3_open_v2(platform::PathToUtf8(database).c_str(), &connection,
                            SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(connection);
  std::vector<std::vector<std::string>> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // SQLite gives a null pointer for NULL, and its text lasts only until the next step, so it
      // is copied into the row at once.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.push_back(text != nullptr ? text : "NULL");
    }
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return rows;
}

class SubmissionStoreTest : public ::testing::Test {
 protected:
  test_support::ScratchFolder data;
  Clock clock = TickingClock();

  // Each call makes a new store on the same folder. Used as a temporary, as in Open()->Keep(...),
  // the store is closed again at the end of the statement, which is how the tests play a restart.
  std::unique_ptr<SubmissionStore> Open() {
    return std::make_unique<SubmissionStore>(data.path(), clock);
  }
  fs::path Submissions() const { return data / "submissions"; }
  fs::path Logs() const { return data / "logs"; }
};

TEST_F(SubmissionStoreTest, KeepsEveryUploadByteForByteAndTheLatestOfEachCallsignInLogs) {
  const auto store = Open();
  const Submission first = store->Keep(kFirstLog, Facts("RA3ABC"));
  const Submission second = store->Keep(kSecondLog, Facts("ra3abc"));

  EXPECT_EQ(FilesIn(Submissions()),
            (std::map<std::string, std::string>{{"000001-RA3ABC.log", kFirstLog},
                                                {"000002-ra3abc.log", kSecondLog}}));
  // One file for both uploads: callsigns are matched without regard to case and the name in logs/
  // is in upper case, while submissions/ keeps the case as sent.
  EXPECT_EQ(FilesIn(Logs()), (std::map<std::string, std::string>{{"RA3ABC.log", kSecondLog}}));

  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.time, "2026-12-17T16:46:45Z");
  EXPECT_EQ(first.size, 109);
  EXPECT_EQ(first.sha256, kFirstLogSha256);
  EXPECT_EQ(first.file_name, "000001-RA3ABC.log");
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.time, "2026-12-17T16:46:46Z");
  // 67 is a count of bytes, so the zero byte in the middle must not cut the log short.
  EXPECT_EQ(second.size, 67);
  EXPECT_EQ(second.sha256, kSecondLogSha256);
  EXPECT_EQ(ReadBytes(store->FileOf(second)), kSecondLog);
  EXPECT_EQ(store->LogsFolder(), Logs());
}

TEST_F(SubmissionStoreTest, CommitsARowOfFactsForEachSubmissionInAWalDatabase) {
  const auto store = Open();
  store->Keep(kFirstLog, {"RA3ABC", "SINGLE-OP ALL LOW", 1, 48, "192.0.2.7"});
  store->Keep(kSecondLog, {"ra3abc", "Ёлка", 0, std::nullopt, "2001:db8::1"});

  // The WAL setting is stored in the database file, so a second connection sees it. The store is
  // still open here, which also shows that its rows can be read by others as soon as Keep returns.
  EXPECT_EQ(Query(data / "robot.sqlite", "PRAGMA journal_mode"),
            (std::vector<std::vector<std::string>>{{"wal"}}));
  EXPECT_EQ(Query(data / "robot.sqlite",
                  "SELECT number, time, callsign, category, size, sha256, qso_lines, score,"
                  " address, file_name FROM submissions ORDER BY number"),
            (std::vector<std::vector<std::string>>{
                {"1", "2026-12-17T16:46:45Z", "RA3ABC", "SINGLE-OP ALL LOW", "109", kFirstLogSha256,
                 "1", "48", "192.0.2.7", "000001-RA3ABC.log"},
                {"2", "2026-12-17T16:46:46Z", "ra3abc", "Ёлка", "67", kSecondLogSha256, "0", "NULL",
                 "2001:db8::1", "000002-ra3abc.log"}}));
}

TEST_F(SubmissionStoreTest, AnswersThePagesQueries) {
  const auto store = Open();
  store->Keep("ua9xyz 1", Facts("UA9XYZ"));
  store->Keep("ra3abc 1", Facts("ra3abc"));
  store->Keep("ua9xyz 2", Facts("ua9Xyz", std::nullopt));
  store->Keep("ra3abc 2", Facts("RA3ABC"));
  store->Keep("dl1aa 1", Facts("DL1AA"));

  auto numbers = [](const std::vector<Submission>& submissions) {
    std::vector<std::int64_t> in_order;
    for (const Submission& submission : submissions) in_order.push_back(submission.number);
    return in_order;
  };
  EXPECT_EQ(numbers(store->All()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  // UA9XYZ was sent as 1 and 3 and RA3ABC as 2 and 4, so the latest are 3 and 4. DL1AA has 5 and
  // comes first by name, not for being newest.
  EXPECT_EQ(numbers(store->Latest()), (std::vector<std::int64_t>{5, 4, 3}))
      << "by callsign without case: DL1AA, RA3ABC, UA9XYZ";

  const std::optional<Submission> third = store->Find(3);
  ASSERT_TRUE(third.has_value());
  EXPECT_EQ(third->facts.callsign, "ua9Xyz");
  EXPECT_EQ(third->facts.score, std::nullopt);
  EXPECT_EQ(third->size, 8);
  EXPECT_EQ(ReadBytes(store->FileOf(*third)), "ua9xyz 2");
  EXPECT_EQ(store->Find(4)->facts.score, 48);
  // Numbers start at 1 and five were given, so 0 and 6 lie just outside on either side.
  EXPECT_EQ(store->Find(0), std::nullopt);
  EXPECT_EQ(store->Find(6), std::nullopt);
}

TEST_F(SubmissionStoreTest, NamesTheFilesOfACallsignByItsSafeForm) {
  // The slash becomes a dash in both names. In submissions/ the number in front already keeps a
  // name from being a device, so the underscore is added in logs/ alone. COM10 and CONS stay as
  // they are, since they merely begin like a device name.
  const struct {
    const char* callsign;
    const char* submission;
    const char* latest;
  } kCases[] = {
      {"ra3abc/p", "000001-ra3abc-p.log", "RA3ABC-P.log"},
      // Windows would take these for devices, were their names not changed.
      {"con", "000002-con.log", "_CON.log"},
      {"Com1", "000003-Com1.log", "_COM1.log"},
      {"lpt9", "000004-lpt9.log", "_LPT9.log"},
      {"COM10", "000005-COM10.log", "COM10.log"},
      {"CONS", "000006-CONS.log", "CONS.log"},
  };
  const auto store = Open();
  for (const auto& [callsign, submission, latest] : kCases) {
    SCOPED_TRACE(callsign);
    store->Keep(callsign, Facts(callsign));
    EXPECT_EQ(ReadBytes(Submissions() / submission), callsign);
    EXPECT_EQ(ReadBytes(Logs() / latest), callsign);
  }
  // As many files as cases shows that no two callsigns here fell onto the same name.
  EXPECT_EQ(test_support::NamesIn(Logs()).size(), std::size(kCases));
}

TEST_F(SubmissionStoreTest, ContinuesTheNumberingWhenOpenedAgain) {
  // The temporary store ends with the statement, so these two uploads come from two separate runs.
  Open()->Keep(kFirstLog, Facts("RA3ABC"));
  Open()->Keep(kSecondLog, Facts("ra3abc"));

  const auto store = Open();
  EXPECT_EQ(store->Keep("third", Facts("UA9XYZ")).number, 3);
  EXPECT_EQ(store->All().size(), 3u);
  EXPECT_EQ(ReadBytes(Submissions() / "000001-RA3ABC.log"), kFirstLog);
}

TEST_F(SubmissionStoreTest, NumbersAboveAFileAKillLeftWithoutItsRow) {
  Open()->Keep(kFirstLog, Facts("RA3ABC"));
  // Written, then killed before its row: the file stays, its number is never given again.
  WriteBytes(Submissions() / "000002-UA9XYZ.log", "cut short");
  // A name without a leading number must be passed over, neither stopping the opening nor counting
  // towards the next number.
  WriteBytes(Submissions() / "notes.txt", "not a submission");

  const auto store = Open();
  const Submission next = store->Keep(kSecondLog, Facts("ra3abc"));

  EXPECT_EQ(next.number, 3);
  EXPECT_EQ(ReadBytes(Submissions() / "000002-UA9XYZ.log"), "cut short");
  EXPECT_EQ(ReadBytes(Submissions() / "000003-ra3abc.log"), kSecondLog);
  // The leftover file alone does not make a submission: no receipt was given for it, so it has no
  // row and is not found.
  EXPECT_EQ(store->Find(2), std::nullopt);
}

TEST_F(SubmissionStoreTest, GoesOnPastSixDigits) {
  fs::create_directories(Submissions());
  // Seven digits must be read whole: cut to six, this would be 100000 and the next number 100001.
  // Padding to six digits is a minimum, so 1000001 is written in full.
  WriteBytes(Submissions() / "1000000-UA9XYZ.log", "cut short");

  const Submission next = Open()->Keep(kFirstLog, Facts("RA3ABC"));

  EXPECT_EQ(next.number, 1000001);
  EXPECT_EQ(ReadBytes(Submissions() / "1000001-RA3ABC.log"), kFirstLog);
}

TEST_F(SubmissionStoreTest, NeverOverwritesAFileThatTakesTheNextName) {
  // Opened before the file is planted, so the numbering does not know of it and Keep runs into the
  // name.
  const auto store = Open();
  WriteBytes(Submissions() / "000001-RA3ABC.log", "there first");

  EXPECT_THROW(store->Keep(kFirstLog, Facts("RA3ABC")), text::Error);
  EXPECT_EQ(ReadBytes(Submissions() / "000001-RA3ABC.log"), "there first");
  // A failed Keep leaves neither a row nor a file in logs/, so the upload is not shown as
  // accepted.
  EXPECT_TRUE(store->All().empty());
  EXPECT_FALSE(fs::exists(Logs() / "RA3ABC.log"));

  EXPECT_EQ(store->Keep(kFirstLog, Facts("RA3ABC")).number, 2) << "the failed number is used up";
  EXPECT_EQ(ReadBytes(Logs() / "RA3ABC.log"), kFirstLog);
}

TEST_F(SubmissionStoreTest, BringsLogsInLineWithTheRowsWhenOpened) {
  {
    // The block closes the store before the folder is altered, as a process that has ended would.
    const auto store = Open();
    store->Keep(kFirstLog, Facts("RA3ABC"));
    store->Keep("ua9xyz", Facts("UA9XYZ"));
    store->Keep(kSecondLog, Facts("ra3abc"));
  }
  // A kill after the commit, before logs/ was replaced; and a file lost besides.
  WriteBytes(Logs() / "RA3ABC.log", kFirstLog);
  fs::remove(Logs() / "UA9XYZ.log");
  // A file that matches no row is left alone; the repair replaces and restores files but does not
  // delete strangers.
  WriteBytes(Logs() / "DL1AA.log", "no row of ours");

  // Constructing the store does the repair, so the object itself is not needed.
  Open();

  EXPECT_EQ(FilesIn(Logs()), (std::map<std::string, std::string>{{"DL1AA.log", "no row of ours"},
                                                                 {"RA3ABC.log", kSecondLog},
                                                                 {"UA9XYZ.log", "ua9xyz"}}));
}

TEST_F(SubmissionStoreTest, RefusesToOpenWhenTheRowsFileIsGone) {
  Open()->Keep(kFirstLog, Facts("RA3ABC"));
  // Both copies must go: with logs/ intact the store might not need the submission file, but now
  // it has a row whose bytes are nowhere, and opening must fail.
  fs::remove(Logs() / "RA3ABC.log");
  fs::remove(Submissions() / "000001-RA3ABC.log");

  EXPECT_THROW(Open(), text::Error);
}

TEST_F(SubmissionStoreTest, RefusesAFolderItCannotCreate) {
  // A plain file stands where a parent folder would be needed, so creating the folder fails
  // whatever the user's rights.
  WriteBytes(data / "file", "");
  EXPECT_THROW(SubmissionStore(data / "file" / "robot"), text::Error);
}

TEST_F(SubmissionStoreTest, GivesUploadsFromManyThreadsDistinctNumbersAndKeepsEveryFile) {
  constexpr int kThreads = 8;
  constexpr int kEach = 24;
  struct Upload {
    std::string callsign_upper;
    std::string bytes;
    Submission submission;
  };
  const auto store = Open();
  // One list per thread, all present before the threads start, so each thread appends to its own
  // without a lock.
  std::vector<std::vector<Upload>> uploads(kThreads);
  {
    // jthread joins when the vector is destroyed at the end of this block, so the checks below
    // read finished lists.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        // Every thread alternates between a callsign of its own and one that all threads
        // send, in two cases, so that uploads of one callsign race each other to logs/.
        const std::string own = "R" + std::to_string(thread) + "ABC";
        // Even threads send upper case and odd ones lower case, though both must end in the one
        // file UA9XYZ.log.
        const std::string shared = thread % 2 == 0 ? "UA9XYZ" : "ua9xyz";
        for (int i = 0; i < kEach; ++i) {
          const std::string& callsign = i % 2 == 0 ? own : shared;
          const std::string bytes =
              callsign + " upload " + std::to_string(thread) + "/" + std::to_string(i);
          // The upper-case callsign is kept to work out the expected name in logs/, while the
          // upload itself uses the case as sent.
          uploads[thread].push_back(
              {i % 2 == 0 ? own : "UA9XYZ", bytes, store->Keep(bytes, Facts(callsign))});
        }
      });
    }
  }

  std::set<std::int64_t> numbers;
  std::map<std::string, const Upload*> latest;
  for (const std::vector<Upload>& of_thread : uploads) {
    for (const Upload& upload : of_thread) {
      numbers.insert(upload.submission.number);
      EXPECT_EQ(ReadBytes(Submissions() / upload.submission.file_name), upload.bytes);
      // A reference to the map's own pointer, which is null on first use, so the assignment below
      // updates the map. The pointers stay valid because `uploads` no longer changes.
      const Upload*& latest_of_callsign = latest[upload.callsign_upper + ".log"];
      if (latest_of_callsign == nullptr ||
          latest_of_callsign->submission.number < upload.submission.number) {
        latest_of_callsign = &upload;
      }
    }
    // A thread's uploads follow one another, so its last must have a higher number than its first.
    EXPECT_LT(of_thread.front().submission.number, of_thread.back().submission.number);
  }
  std::map<std::string, std::string> expected_logs;
  for (const auto& [name, upload] : latest) expected_logs[name] = upload->bytes;

  // 8 threads with 24 uploads each make 192. That many distinct numbers, with 1 the lowest and 192
  // the highest, leave no gap and no repeat.
  constexpr std::size_t kUploads = kThreads * kEach;
  EXPECT_EQ(numbers.size(), kUploads);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), std::int64_t{kUploads});
  EXPECT_EQ(FilesIn(Submissions()).size(), kUploads);
  EXPECT_EQ(FilesIn(Logs()), expected_logs);
  EXPECT_EQ(store->All().size(), kUploads);
}

TEST_F(SubmissionStoreTest, GivesTwoCallsignsOfOneSafeFormTheLaterOnesLogsFile) {
  {
    const auto store = Open();
    store->Keep("portable", Facts("R/A"));
    store->Keep("dashed", Facts("R-A"));
  }
  // R/A and R-A both become R-A.log, so the callsigns share one file and the higher number wins.
  EXPECT_EQ(FilesIn(Logs()), (std::map<std::string, std::string>{{"R-A.log", "dashed"}}));

  // The repair on opening must settle the clash the same way, or the file would change its owner
  // at a restart.
  Open();

  EXPECT_EQ(FilesIn(Logs()), (std::map<std::string, std::string>{{"R-A.log", "dashed"}}));
}

}  // namespace
}  // namespace robot
