#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "robot/sqlite_database.h"
#include "robot/submission_store.h"

namespace robot {

// The submissions' table in the robot's database: one row for each accepted submission, each
// committed before its receipt goes out. Not safe for several threads at once.
class SubmissionRows {
 public:
  // Opens the database (WAL journal, every commit synced to the disk), creating the table.
  explicit SubmissionRows(const std::filesystem::path& database_file);

  // Inserts the row and commits it.
  void Insert(const Submission& submission);

  std::int64_t HighestNumber();  // 0 when there is no row
  std::vector<Submission> All();
  std::vector<Submission> Latest();
  std::optional<Submission> Find(std::int64_t number);

 private:
  SqliteDatabase database_;

  std::vector<Submission> Select(const char* sql, std::optional<std::int64_t> number);
};

}  // namespace robot
