#include "contest/check_participants.h"

namespace contest {

bool IsKept(const CheckedLogs& logs, LinePlace line) { return !IsRemoved(logs.check.Status(line)); }

}  // namespace contest
