#pragma once

#include <string>
#include <vector>

namespace contest {

// A table of a check report, as rows of UTF-8 cells.
using ReportTable = std::vector<std::vector<std::string>>;

// The rows as plain text, indented by two blanks, in columns as wide as their widest cell, two
// blanks apart; no blank ends a line.
std::string AlignedText(const ReportTable& table);

// A table headed by its first row, as page markup: a table whose rows become cards on a narrow
// window, each cell labelled with its column's heading.
std::string PageTable(const ReportTable& table);

// Rows of a label and its value, as page markup: a table of a heading cell and a cell each.
std::string FactsPageTable(const ReportTable& facts);

}  // namespace contest
