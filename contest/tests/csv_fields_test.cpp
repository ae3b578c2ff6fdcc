/*
 * Checks that ReadCsv splits quoted text into rows, numbers each row by the physical line it
 * begins on and reports the first fault in malformed input. CsvRecords gives the same rows as bare
 * fields, which lets the last test feed it what CsvRecord wrote and compare the result with the
 * original records.
 */
#include "contest/csv_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contest {
namespace {

using Fields = std::vector<std::string>;

// Each row as its line and its fields.
std::vector<std::pair<std::size_t, Fields>> Rows(std::string_view csv) {
  std::vector<std::pair<std::size_t, Fields>> rows;
  for (const CsvRow& row : ReadCsv(csv).rows) rows.emplace_back(row.line, row.fields);
  return rows;
}

TEST(CsvFields, ReadsEachRowWithTheLineItBeginsOn) {
  const std::string csv =
      "a,b\r\n"
      "\"two\r\nlines\",\"say \"\"hi\"\"\"\n"
      "\n"
      "\"three\n\nlines\",x\r\n"
      "last,\"\"";
  EXPECT_EQ(Rows(csv), (std::vector<std::pair<std::size_t, Fields>>{
                           {1, {"a", "b"}},
                           {2, {"two\r\nlines", "say \"hi\""}},
                           {4, {""}},
                           {5, {"three\n\nlines", "x"}},
                           {8, {"last", ""}},
                       }));
  EXPECT_FALSE(ReadCsv(csv).fault.has_value());
  EXPECT_EQ(CsvRecords(csv).size(), 5u);
}

TEST(CsvFields, TellsTheFirstFaultByItsLine) {
  const struct {
    const char* name;
    const char* csv;
    CsvFault::Kind kind;
    std::size_t line;
  } cases[] = {
      {"a quoted field never closed", "a\r\nb,\"c\r\nd\r\n", CsvFault::Kind::kUnclosedQuote, 2},
      {"a quotation mark within a field", "a\nb,c\"d\"\n", CsvFault::Kind::kStrayQuote, 2},
      {"text after the closing mark", "a\n\"b\nc\"d\n", CsvFault::Kind::kStrayQuote, 3},
      {"a second quoted part", "\"a\"\"b\"\n\"c\"\"d\n", CsvFault::Kind::kUnclosedQuote, 2},
      {"the first of two", "a\"b\n\"c\n", CsvFault::Kind::kStrayQuote, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CsvFault> fault = ReadCsv(c.csv).fault;
    // Stops the test here when there is no fault, since the next lines dereference it.
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->line, c.line);
  }
}

TEST(CsvFields, ReadsBackWhatItWrites) {
  const std::vector<Fields> records = {{"plain", "with, comma", "with \"quote\"", "two\r\nlines"},
                                       {"=formula", ""}};
  std::string csv;
  // The callback answers false for every index, and "=formula" has to come back unchanged.
  for (const Fields& record : records) csv += CsvRecord(record, [](std::size_t) { return false; });
  EXPECT_EQ(CsvRecords(csv), records);
  EXPECT_FALSE(ReadCsv(csv).fault.has_value());
}

}  // namespace
}  // namespace contest
