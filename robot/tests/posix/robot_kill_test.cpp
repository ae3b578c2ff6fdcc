// A kill at any moment of a stream of uploads loses no upload whose receipt went out.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "robot/tests/posix/running_robot.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace robot {
namespace {

// ReceiptOf fills the number and digest from the robot's page, and SendUntilKilled adds the
// callsign and bytes it sent. The test can then hold what the robot promised against what was
// uploaded, without asking the robot again.
struct Receipt {
  std::int64_t number = 0;
  std::string sha256;
  std::string callsign;
  std::string bytes;  // as sent
};

// The callsign is part of the text, so logs of different callsigns differ in their bytes and a
// file swapped with another upload's would show.
std::string LogOf(const std::string& callsign) {
  return "START-OF-LOG: 3.0\r\nCALLSIGN: " + callsign +
         "\r\nCATEGORY: SINGLE-OP\r\nQSO: 7010 CW 2026-12-15 0820 " + callsign +
         " 599 16ABC RN6BN 599 14XYZ\r\nEND-OF-LOG:\r\n";
}

// The receipt an answer page gives; nothing when the page holds none.
std::optional<Receipt> ReceiptOf(const std::string& page) {
  // Both patterns follow the markup of the answer page, so a change of that markup makes ReceiptOf
  // find nothing. Being static, they are compiled once, even when the sender threads arrive here
  // together.
  static const std::regex number("<tr><th>Number</th><td>(\\d+)</td></tr>");
  static const std::regex sha256("<code class=\"sha256\">([0-9a-f]{64})</code>");
  std::smatch number_match, sha256_match;
  if (!std::regex_search(page, number_match, number) ||
      !std::regex_search(page, sha256_match, sha256)) {
    return std::nullopt;
  }
  return Receipt{std::stoll(number_match[1]), sha256_match[1], "", ""};
}

// Sends logs of callsigns of its own until the robot stops answering, and keeps each receipt.
std::vector<Receipt> SendUntilKilled(const RunningRobot& robot, int sender,
                                     std::atomic<int>& received) {
  std::vector<Receipt> receipts;
  httplib::Client client = robot.Client();
  // The bound ends the loop even if the kill never comes: four senders stop after at most 2,000
  // uploads.
  for (int serial = 0; serial < 500; ++serial) {
    // Sender 2 at serial 17 sends R2K17. As no callsign is sent twice, each file in logs/ must
    // hold exactly the bytes of its one receipt.
    const std::string callsign = "R" + std::to_string(sender) + "K" + std::to_string(serial);
    const std::string log = LogOf(callsign);
    const auto answer =
        client.Post("/upload", {{"log", log, callsign + ".cbr", "application/octet-stream"}});
    // No answer means the connection broke, as it does once the robot is killed. That upload may
    // or may not be stored, and since no receipt came back the test claims nothing about it.
    if (!answer) break;
    if (answer->status != 200) continue;
    std::optional<Receipt> receipt = ReceiptOf(answer->body);
    if (!receipt) continue;
    receipt->callsign = callsign;
    receipt->bytes = log;
    receipts.push_back(*receipt);
    // Counted after the receipt is stored, so the total never runs ahead of the receipts the
    // senders hold.
    ++received;
  }
  return receipts;
}

// Each row of robot.sqlite, number and SHA-256, as the sqlite3 shell reads them.
std::map<std::int64_t, std::string> Rows(const std::filesystem::path& database) {
  // Reading with a separate program checks what is on disk, not what the robot remembers. The
  // shell prints a row as number|sha256, which the pattern below takes apart.
  const test_support::ProgramResult shell = test_support::RunProgram(
      SQLITE3, {"-readonly", database.string(), "SELECT number, sha256 FROM submissions"});
  EXPECT_EQ(shell.status, 0) << shell.err;
  std::map<std::int64_t, std::string> rows;
  static const std::regex row("(\\d+)\\|([0-9a-f]{64})");
  for (auto it = std::sregex_iterator(shell.out.begin(), shell.out.end(), row);
       it != std::sregex_iterator(); ++it) {
    rows[std::stoll((*it)[1])] = (*it)[2];
  }
  return rows;
}

std::string NumberedName(std::int64_t number, const std::string& callsign) {
  std::string digits = std::to_string(number);
  // Pads to six digits: 42 gives 000042-CALL.log, and 1234567 keeps all seven. Without the min,
  // the unsigned subtraction would wrap for numbers longer than six digits.
  return std::string(6 - std::min<std::size_t>(6, digits.size()), '0') + digits + "-" + callsign +
         ".log";
}

TEST(RobotKill, AKillDuringUploadsLosesNoUploadWhoseReceiptWentOut) {
  test_support::ScratchFolder scratch;
  const std::filesystem::path data = scratch / "data";
  std::vector<Receipt> receipts;
  {
    // The raised limit keeps the rate of uploads from holding back four senders that share one
    // address.
    RunningRobot robot(data, {"--uploads-per-minute", "100000"});
    std::atomic<int> received = 0;
    // Sized before the threads start and never resized, so each thread can write its own slot
    // without a lock.
    std::vector<std::vector<Receipt>> sent(4);
    std::vector<std::thread> senders;
    for (int sender = 0; sender < 4; ++sender) {
      senders.emplace_back(
          [&, sender] { sent[sender] = SendUntilKilled(robot, sender, received); });
    }
    // Killed while the four are sending, whatever each upload is doing at that moment.
    while (received < 20) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The kill comes before the joins, because it is what makes the senders' next request fail and
    // their loops end. The robot object must outlive the threads, which hold a reference to it.
    robot.Kill();
    for (std::thread& sender : senders) sender.join();
    for (const auto& some : sent) receipts.insert(receipts.end(), some.begin(), some.end());
  }
  ASSERT_GE(receipts.size(), 20u);

  // Started on the same folder, so whatever the robot does to recover has happened before the rows
  // and files are read.
  RunningRobot again(data);
  const std::map<std::int64_t, std::string> rows = Rows(data / "robot.sqlite");
  std::set<std::int64_t> numbers;
  const auto list = again.Client().Get("/logs");
  ASSERT_TRUE(list);
  for (const Receipt& receipt : receipts) {
    SCOPED_TRACE(receipt.callsign);
    EXPECT_TRUE(numbers.insert(receipt.number).second) << "one number, one upload";
    EXPECT_EQ(test_support::ReadBytes(data / "submissions" /
                                      NumberedName(receipt.number, receipt.callsign)),
              receipt.bytes);
    const auto row = rows.find(receipt.number);
    // A missing row is compared as "no row", which fails with a readable message instead of
    // dereferencing end().
    EXPECT_EQ(row == rows.end() ? "no row" : row->second, receipt.sha256);
    EXPECT_EQ(test_support::ReadBytes(data / "logs" / (receipt.callsign + ".log")), receipt.bytes);
    EXPECT_NE(list->body.find(">" + receipt.callsign + "</td>"), list->body.npos);
  }

  // The numbering goes on past every file a kill left, and overwrites none.
  std::int64_t highest = 0;
  // The folder may also hold files whose receipt never went out, so the highest number is taken
  // from the names and not from the receipts.
  for (const std::string& name : test_support::NamesIn(data / "submissions")) {
    highest = std::max<std::int64_t>(highest, std::stoll(name.substr(0, 6)));
  }
  const auto answer = again.Client().Post(
      "/upload", {{"log", LogOf("UA3NEW"), "UA3NEW.cbr", "application/octet-stream"}});
  ASSERT_TRUE(answer);
  const std::optional<Receipt> next = ReceiptOf(answer->body);
  ASSERT_TRUE(next) << answer->body;
  EXPECT_GT(next->number, highest);
  // The files are read a second time because the new upload must not have replaced any of them.
  for (const Receipt& receipt : receipts) {
    EXPECT_EQ(test_support::ReadBytes(data / "submissions" /
                                      NumberedName(receipt.number, receipt.callsign)),
              receipt.bytes);
  }
}

}  // namespace
}  // namespace robot
