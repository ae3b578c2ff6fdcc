#include "robot/submission_store.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "messages/message.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "qsotally/result_folder.h"
#include "robot/sha256.h"
#include "robot/submission_rows.h"
#include "robot/utc_time.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace robot {
namespace {

namespace fs = std::filesystem;

fs::path CreatedFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw text::Error(messages::Message::Of<messages::Id::kCannotCreateFolder>(
        platform::PathToUtf8(folder), error.message()));
  }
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
// of each.
std::string LatestFileName(std::string_view callsign) {
  std::string upper(callsign);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return qsotally::SafeFileName(upper) + ".log";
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
    if (error) {
      throw text::Error(messages::Message::Of<messages::Id::kCannotReadFolder>(
          platform::PathToUtf8(submissions), error.message()));
    }
    std::int64_t highest = 0;
    for (const fs::path& name : names) {
      highest = std::max(highest, NumberOfFileName(platform::PathToUtf8(name)));
    }
    return highest;
  }

  // A kill between a row's commit and the replacement in logs/ leaves logs/ a step behind.
  void BringLogsInLine() {
    for (const Submission& latest : rows.Latest()) {
      const fs::path target = logs / platform::Utf8ToPath(LatestFileName(latest.facts.callsign));
      const std::optional<std::string> present =
          platform::ReadWholeFile(platform::NativeFileSystem(), target);
      if (present && Sha256Hex(*present) == latest.sha256) continue;
      ReplaceLatest(target, ReadStoredFile(submissions / platform::Utf8ToPath(latest.file_name)));
    }
  }

  static void ReplaceLatest(const fs::path& target, std::string_view bytes) {
    text::WriteFileReplacing(target, platform::PathToUtf8(target), bytes);
  }
};

SubmissionStore::SubmissionStore(const fs::path& data_folder, Clock clock)
    : impl_(std::make_unique<Impl>(data_folder, std::move(clock))) {}

SubmissionStore::~SubmissionStore() = default;

Submission SubmissionStore::Keep(std::string_view bytes, const SubmissionFacts& facts) {
  Submission submission;
  submission.size = static_cast<std::int64_t>(bytes.size());
  submission.sha256 = Sha256Hex(bytes);
  submission.facts = facts;

  // One upload at a time from here: its number, its file, its row and logs/ in that order, so
  // that numbers follow the order received and logs/ always ends at the latest.
  const std::lock_guard lock(impl_->mutex);
  // The number is used up whatever happens next, so a file a failure leaves never meets a
  // later upload of that number.
  submission.number = impl_->next_number++;
  submission.time = UtcTimeText(impl_->clock());
  submission.file_name = NumberedFileName(submission.number, facts.callsign);
  WriteNewFile(impl_->submissions / platform::Utf8ToPath(submission.file_name), bytes);
  impl_->rows.Insert(submission);
  Impl::ReplaceLatest(impl_->logs / platform::Utf8ToPath(LatestFileName(facts.callsign)), bytes);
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
