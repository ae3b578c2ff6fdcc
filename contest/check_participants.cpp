/*
 * Settles whether a line stays in a log's checked report, looking for a committee ruling first and
 * falling back on the check's status.
 */
#include "contest/check_participants.h"

namespace contest {

const Ruling* LineRuling(const CheckedLogs& logs, LinePlace line) {
  if (!logs.rulings) return nullptr;
  const auto& lines = (*logs.rulings)[line.log].lines;
  const auto ruling = lines.find(line.line);
  // The pointer leads into logs.rulings, so it must not outlive them.
  return ruling == lines.end() ? nullptr : &ruling->second;
}

bool IsKept(const CheckedLogs& logs, LinePlace line) {
  if (const Ruling* ruling = LineRuling(logs, line)) return ruling->kind == RulingKind::kAccept;
  return !IsRemoved(logs.check.Status(line));
}

}  // namespace contest
