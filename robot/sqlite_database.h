#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace robot {

// One SQLite connection, for one thread at a time. Every failure throws text::Error naming
// the database file and what SQLite said.
class SqliteDatabase {
 public:
  // Opens the file, creating it when it is missing.
  explicit SqliteDatabase(const std::filesystem::path& file);
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;
  ~SqliteDatabase();

  // Runs statements that give no rows.
  void Execute(const char* sql);
  // The first column of the first row a statement gives, as text.
  std::string QueryText(const char* sql);

  sqlite3* handle() const { return connection_; }
  [[noreturn]] void Fail() const;

 private:
  std::string shown_name_;
  sqlite3* connection_ = nullptr;
};

// A prepared statement: its parameters bound from 1, its columns read from 0.
class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& database, const char* sql);
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  void Bind(int parameter, std::int64_t value);
  void Bind(int parameter, std::string_view text);
  void Bind(int parameter, std::optional<std::int64_t> value);  // nothing binds NULL
  // Runs the statement to its next row; false when it has none left.
  bool Step();

  std::int64_t Integer(int column) const;
  std::optional<std::int64_t> OptionalInteger(int column) const;  // NULL gives nothing
  std::string Text(int column) const;

 private:
  SqliteDatabase& database_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace robot
