#pragma once

#include "text/errors.h"

namespace qsotally {

// A scoring run that stopped at one line of its report: a code whose zone number does not
// convert. Its message is the failure's at that line, as for any other failure; the lines
// tell a committee and the window where to look.
class ReportLineError : public text::Error {
 public:
  ReportLineError(const text::Error& failure, int line_in_pane, int line_in_report)
      : text::Error(failure), pane_line(line_in_pane), report_line(line_in_report) {}

  // The failing line (from 1) of the report pane as the failed run left it.
  int pane_line;
  // The line (from 1) of the report as the run was given it that the failing code came from:
  // the column extraction and the removal of empty lines in between are undone.
  int report_line;
};

}  // namespace qsotally
