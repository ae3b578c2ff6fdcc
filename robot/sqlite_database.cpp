/*
 * Wraps SQLite's C interface so that handles are released by destructors and errors become
 * exceptions. A SqliteStatement is prepared on a SqliteDatabase, has its parameters bound, is
 * stepped, and is then read column by column while it stands on a row. It holds a reference to its
 * database and reports errors through it, so it must be destroyed first.
 */
#include "robot/sqlite_database.h"

#include <sqlite3.h>

#include "messages/message.h"
#include "platform/path_text.h"
#include "text/errors.h"

namespace robot {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file)
    : shown_name_(platform::PathToUtf8(file)) {
  // The store serialises its calls itself, so SQLite's own mutex would only cost.
  const int opened =
      sqlite3_open_v2(shown_name_.c_str(), &connection_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened != SQLITE_OK) {
    // A handle comes back even when the open fails, holding the reason; it must be closed.
    const std::string reason =
        connection_ != nullptr ? sqlite3_errmsg(connection_) : sqlite3_errstr(opened);
    // `reason` is already a copy, since the message belongs to the connection. The close is needed
    // here because a constructor that throws never gets its destructor run.
    sqlite3_close(connection_);
    throw text::Error(messages::Message::Of<messages::Id::kDatabaseFailed>(shown_name_, reason));
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(connection_); }

// SQLite keeps just the latest error of a connection, so call this straight after the call that
// failed.
void SqliteDatabase::Fail() const {
  throw text::Error(messages::Message::Of<messages::Id::kDatabaseFailed>(
      shown_name_, sqlite3_errmsg(connection_)));
}

void SqliteDatabase::Execute(const char* sql) {
  if (sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

// No row and a NULL both come back as an empty string.
std::string SqliteDatabase::QueryText(const char* sql) {
  SqliteStatement statement(*this, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

// Only the first statement in `sql` is compiled; -1 means it is read up to its terminating NUL.
SqliteStatement::SqliteStatement(SqliteDatabase& database, const char* sql) : database_(database) {
  if (sqlite3_prepare_v2(database.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) {
    database.Fail();
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int parameter, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, parameter, value) != SQLITE_OK) database_.Fail();
}

void SqliteStatement::Bind(int parameter, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
  if (sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK) {
    database_.Fail();
  }
}

void SqliteStatement::Bind(int parameter, std::optional<std::int64_t> value) {
  if (value) return Bind(parameter, *value);
  if (sqlite3_bind_null(statement_, parameter) != SQLITE_OK) database_.Fail();
}

bool SqliteStatement::Step() {
  const int stepped = sqlite3_step(statement_);
  if (stepped == SQLITE_ROW) return true;
  if (stepped == SQLITE_DONE) return false;
  // Fail is [[noreturn]], so no value is missing here; errors are thrown, never reported as the
  // end of the rows.
  database_.Fail();
}

std::int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::optional<std::int64_t> SqliteStatement::OptionalInteger(int column) const {
  // Asked first because sqlite3_column_int64 turns NULL into 0, which would pass for a real value.
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return Integer(column);
}

std::string SqliteStatement::Text(int column) const {
  // Fetched before the length, so that sqlite3_column_bytes counts the UTF-8 form; using that
  // count also keeps any NUL inside the text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text != nullptr
             ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
             : std::string();
}

}  // namespace robot
