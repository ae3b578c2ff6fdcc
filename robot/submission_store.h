#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace robot {

// What the robot keeps of an accepted upload besides its bytes. Texts are UTF-8.
struct SubmissionFacts {
  std::string callsign;
  std::string category;
  std::int64_t qso_lines = 0;
  std::optional<std::int64_t> score;  // nothing when the log's run fails
  std::string address;                // where it came from
};

struct Submission {
  std::int64_t number = 0;  // from 1, in the order received
  std::string time;         // UTC, "2026-12-17T16:46:45Z"
  std::int64_t size = 0;    // bytes
  std::string sha256;       // lower-case hex
  std::string file_name;    // its file in submissions/
  SubmissionFacts facts;
};

// Where the time of a submission comes from: the system clock, or a test's.
using Clock = std::function<std::chrono::system_clock::time_point()>;

// The robot's data folder: every accepted submission byte for byte in submissions/, never
// overwritten, a row for each in robot.sqlite, and the latest of each callsign (without case)
// in logs/, where the contest tool reads them. Safe to use from the server's threads at once.
//
// A file in submissions/ without a row is an upload a kill or a failure cut short: it was
// never accepted, and its number is never given again.
class SubmissionStore {
 public:
  // Opens the folder, creating what is missing, and brings logs/ in line with the rows, which
  // a kill after a commit may have left behind. Throws text::Error when it cannot.
  explicit SubmissionStore(const std::filesystem::path& data_folder,
                           Clock clock = std::chrono::system_clock::now);
  ~SubmissionStore();

  // Keeps an upload: when this returns, its file is on the disk and its row committed, so a
  // receipt may be sent, and the callsign's file in logs/ holds it (or a later upload of the
  // callsign that was stored sooner). Throws text::Error; when the row was committed but
  // logs/ could not be replaced, the submission is kept all the same and the next open brings
  // logs/ in line.
  Submission Keep(std::string_view bytes, const SubmissionFacts& facts);

  std::vector<Submission> All() const;     // in the order received
  std::vector<Submission> Latest() const;  // the latest of each callsign, by callsign
  std::optional<Submission> Find(std::int64_t number) const;
  std::filesystem::path FileOf(const Submission& submission) const;
  std::filesystem::path LogsFolder() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace robot
