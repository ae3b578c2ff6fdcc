#include "robot/submission_store.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/file_system.h"
#include "platform/path_text.h"
#include "qsotally/result_folder.h"
#include "robot/sha256.h"
#include "robot/submission_rows.h"
#include "robot/utc_time.h"
#include "text/ascii_case.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace robot {
namespace {

namespace fs = std::filesystem;

fs::path CreatedFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw text::CreateFolderError(platform::PathToUtf8(folder), error);
  return folder;
}

// "000042-RA3ABC-P.log": the number with six digits at least, so the names sort in the order
// received for the first million.
std::string NumberedFileName(std::int64_t number, std::string_view callsign) {
  std::string digits = std::to_string(number);
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return digits + "-" + qsotally::SafeFileName(callsign) + ".log";
}

// The number a file of submissions/ begins with; 0 for a name of another form.
std::int64_t NumberOfFileName(std::string_view name) {
  std::int64_t number = 0;
  const char* const last = name.data() + name.size();
  const auto [end, error] = std::from_chars(name.data(), last, number);
  return error == std::errc() && end != last && *end == '-' ? number : 0;
}

// One file for each callsign however its letters are cased, as the contest tool takes one log
// of each; "_" before a name that Windows keeps for a device, as the contest's folders have it.
std::string LatestFileName(std::string_view callsign) {
  std::string name = qsotally::SafeFileName(text::AsciiUpperCase(callsign)) + ".log";
  if (qsotally::IsReservedByWindows(name)) name.insert(0, "_");
  return name;
}

// Writes a file that must not exist yet, and makes it and its name survive a crash.
void WriteNewFile(const fs::path& file, std::string_view bytes) {
  platform::FileSystem& file_system = platform::NativeFileSystem();
  const std::string shown_name = platform::PathToUtf8(file);
  std::unique_ptr<platform::NewFile> created =
      file_system.CreateNew(file, platform::Readers::kAsUsual);
  if (!created) throw text::CreateError(shown_name);
  if (!created->Write(bytes) || !created->Flush() || !created->Close() ||
      !file_system.SyncFolder(file.parent_path())) {
    throw text::WriteError();
  }
}

std::string ReadStoredFile(const fs::path& file) {
  std::optional<std::string> bytes = platform::ReadWholeFile(platform::NativeFileSystem(), file);
  if (!bytes) throw text::OpenError(platform::PathToUtf8(file));
  return *std::move(bytes);
}

}  // namespace

struct SubmissionStore::Impl {
  fs::path submissions;
  fs::path logs;
  Clock clock;
  std::mutex mutex;
  SubmissionRows rows;
  std::int64_t next_number = 1;
  // The number of the submission each file of logs/ holds, by its name.
  std::map<std::string, std::int64_t> numbers_in_logs;

  Impl(const fs::path& data_folder, Clock clock_given)
      : submissions(CreatedFolder(data_folder / "submissions")),
        logs(CreatedFolder(data_folder / "logs")),
        clock(std::move(clock_given)),
        rows(data_folder / "robot.sqlite") {
    next_number = std::max(rows.HighestNumber(), HighestFileNumber()) + 1;
    BringLogsInLine();
  }

  // A kill between a file and its row leaves a file numbered above every row.
  std::int64_t HighestFileNumber() const {
    std::error_code error;
    const std::vector<fs::path> names = platform::NativeFileSystem().ListFolder(submissions, error);
    if (error) throw text::ReadFolderError(platform::PathToUtf8(submissions), error);
    std::int64_t highest = 0;
    for (const fs::path& name : names) {
      highest = std::max(highest, NumberOfFileName(platform::PathToUtf8(name)));
    }
    return highest;
  }

  // Gives the upload its number, its time and its file's name. The number is used up whatever
  // happens next, so a file a failure leaves never meets a later upload of that number.
  Submission Reserve(const SubmissionFacts& facts) {
    const std::lock_guard lock(mutex);
    Submission submission;
    submission.number = next_number++;
    submission.time = UtcTimeText(clock());
    submission.file_name = NumberedFileName(submission.number, facts.callsign);
    submission.facts = facts;
    return submission;
  }

  // Commits the row of a submission whose file is on the disk, and shows it in logs/ unless a
  // later upload of the callsign, whose file was written sooner, is there already.
  void Commit(const Submission& submission, std::string_view bytes) {
    const std::lock_guard lock(mutex);
    rows.Insert(submission);
    const std::string name = LatestFileName(submission.facts.callsign);
    std::int64_t& number_in_logs = numbers_in_logs[name];
    if (submission.number < number_in_logs) return;
    ReplaceLatest(logs / platform::Utf8ToPath(name), bytes);
    number_in_logs = submission.number;
  }

  // A kill between a row's commit and the replacement in logs/ leaves logs/ a step behind.
  void BringLogsInLine() {
    // Callsigns whose safe forms are one ("R/A" and "R-A") share a file: the later one has it.
    std::map<std::string, Submission> latest_by_name;
    for (Submission& latest : rows.Latest()) {
      const auto [named, first] =
          latest_by_name.try_emplace(LatestFileName(latest.facts.callsign), latest);
      if (!first && named->second.number < latest.number) named->second = std::move(latest);
    }
    for (const auto& [name, latest] : latest_by_name) {
      numbers_in_logs[name] = latest.number;
      const fs::path target = logs / platform::Utf8ToPath(name);
      const std::optional<std::string> present =
          platform::ReadWholeFile(platform::NativeFileSystem(), target);
      if (present && Sha256Hex(*present) == latest.sha256) continue;
      ReplaceLatest(target, ReadStoredFile(submissions / platform::Utf8ToPath(latest.file_name)));
    }
  }

  // Atomic for the contest tool, which sees the old file or the new one, but not synced: the
  // submission is safe in submissions/ and its row, and a crash that loses the replacement
  // is healed at the next open, so the upload need not wait for the disk a third time.
  static void ReplaceLatest(const fs::path& target, std::string_view bytes) {
    text::WriteFileReplacing(target, platform::PathToUtf8(target), bytes,
                             text::Durability::kSyncLater);
  }
};

SubmissionStore::SubmissionStore(const fs::path& data_folder, Clock clock)
    : impl_(std::make_unique<Impl>(data_folder, std::move(clock))) {}

SubmissionStore::~SubmissionStore() = default;

Submission SubmissionStore::Keep(std::string_view bytes, const SubmissionFacts& facts) {
  Submission submission = impl_->Reserve(facts);
  submission.size = static_cast<std::int64_t>(bytes.size());
  submission.sha256 = Sha256Hex(bytes);
  // Outside the lock: uploads write and sync their files side by side, and the disk serves
  // their syncs together.
  WriteNewFile(impl_->submissions / platform::Utf8ToPath(submission.file_name), bytes);
  impl_->Commit(submission, bytes);
  return submission;
}

std::vector<Submission> SubmissionStore::All() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->rows.All();
}

std::vector<Submission> SubmissionStore::Latest() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->rows.Latest();
}

std::optional<Submission> SubmissionStore::Find(std::int64_t number) const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->rows.Find(number);
}

fs::path SubmissionStore::FileOf(const Submission& submission) const {
  return impl_->submissions / platform::Utf8ToPath(submission.file_name);
}

fs::path SubmissionStore::LogsFolder() const { return impl_->logs; }

}  // namespace robot
