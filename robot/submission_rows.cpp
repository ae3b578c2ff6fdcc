/*
 * Stores submissions as rows of one SQLite table and reads them back. The constructor sets up the
 * journal and the table before any query runs. Insert writes a row through bound parameters, while
 * All, Latest and Find hand their SQL to Select, which turns each row into a Submission with
 * ReadRow. One column list serves both directions, so its order ties them together.
 */
#include "robot/submission_rows.h"

namespace robot {
namespace {

// `number` is the primary key, so inserting a duplicate fails; `score` alone may be NULL. An
// existing table is left as it is, so a column added here does not reach older databases.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS submissions ("
    "number INTEGER PRIMARY KEY, time TEXT NOT NULL, callsign TEXT NOT NULL,"
    " category TEXT NOT NULL, size INTEGER NOT NULL, sha256 TEXT NOT NULL,"
    " qso_lines INTEGER NOT NULL, score INTEGER, address TEXT NOT NULL,"
    " file_name TEXT NOT NULL)";

// A macro, so that it joins the neighbouring literals at compile time. Its order must match
// ReadRow's columns 0 to 9 and Insert's parameters 1 to 10.
#define SUBMISSION_COLUMNS \
  "number, time, callsign, category, size, sha256, qso_lines, score, address, file_name"

// SQLite's upper() changes ASCII letters alone, as callsigns are compared everywhere.
constexpr const char* kLatestOfEachCallsign =
    "SELECT " SUBMISSION_COLUMNS
    " FROM submissions WHERE number IN"
    " (SELECT max(number) FROM submissions GROUP BY upper(callsign))"
    " ORDER BY upper(callsign)";

// `row` must stand on a row, after a Step that returned true.
Submission ReadRow(const SqliteStatement& row) {
  Submission submission;
  submission.number = row.Integer(0);
  submission.time = row.Text(1);
  submission.facts.callsign = row.Text(2);
  submission.facts.category = row.Text(3);
  submission.size = row.Integer(4);
  submission.sha256 = row.Text(5);
  submission.facts.qso_lines = row.Integer(6);
  submission.facts.score = row.OptionalInteger(7);
  submission.facts.address = row.Text(8);
  submission.file_name = row.Text(9);
  return submission;
}

}  // namespace

SubmissionRows::SubmissionRows(const std::filesystem::path& database_file)
    : database_(database_file) {
  // In WAL mode with FULL synchronisation a commit is on the disk when it returns, and the
  // pages' readers never wait for an upload being stored.
  if (database_.QueryText("PRAGMA journal_mode=WAL") != "wal") database_.Fail();
  // Unlike WAL mode, which the file remembers, this setting belongs to the connection and is made
  // at each open.
  database_.Execute("PRAGMA synchronous=FULL");
  database_.Execute(kCreateTable);
}

void SubmissionRows::Insert(const Submission& submission) {
  SqliteStatement insert(database_, "INSERT INTO submissions (" SUBMISSION_COLUMNS
                                    ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert.Bind(1, submission.number);
  insert.Bind(2, submission.time);
  insert.Bind(3, submission.facts.callsign);
  insert.Bind(4, submission.facts.category);
  insert.Bind(5, submission.size);
  insert.Bind(6, submission.sha256);
  insert.Bind(7, submission.facts.qso_lines);
  insert.Bind(8, submission.facts.score);
  insert.Bind(9, submission.facts.address);
  insert.Bind(10, submission.file_name);
  // No transaction is opened here, so SQLite commits the row by itself within this step; a failure
  // throws.
  insert.Step();
}

std::int64_t SubmissionRows::HighestNumber() {
  SqliteStatement highest(database_, "SELECT coalesce(max(number), 0) FROM submissions");
  // An aggregate gives one row even for an empty table, where coalesce turns the NULL into 0, so
  // the result of Step needs no check.
  highest.Step();
  return highest.Integer(0);
}

std::vector<Submission> SubmissionRows::All() {
  return Select("SELECT " SUBMISSION_COLUMNS " FROM submissions ORDER BY number", std::nullopt);
}

std::vector<Submission> SubmissionRows::Latest() {
  // With rows 3 "ra3abc" and 7 "RA3ABC", only 7 is returned.
  return Select(kLatestOfEachCallsign, std::nullopt);
}

std::optional<Submission> SubmissionRows::Find(std::int64_t number) {
  std::vector<Submission> found =
      Select("SELECT " SUBMISSION_COLUMNS " FROM submissions WHERE number = ?", number);
  if (found.empty()) return std::nullopt;
  // The primary key allows one match at most.
  return found.front();
}

std::vector<Submission> SubmissionRows::Select(const char* sql,
                                               std::optional<std::int64_t> number) {
  SqliteStatement select(database_, sql);
  // Pass `number` exactly when `sql` has a `?`: a parameter left unbound counts as NULL, and
  // `number = NULL` matches no row.
  if (number) select.Bind(1, *number);
  std::vector<Submission> rows;
  while (select.Step()) rows.push_back(ReadRow(select));
  return rows;
}

}  // namespace robot
