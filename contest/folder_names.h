#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace contest {

// Names the folder of each log's result files after its callsign, in the order of the logs,
// so that no two logs share a folder even on a file system that ignores case.
class FolderNames {
 public:
  // `taken`: the names (native) already in the standings folder, which no log may have.
  explicit FolderNames(const std::vector<std::string>& taken);

  // The next log's folder (native): the callsign (Windows-1251) in its safe form (see
  // SafeFileName), its final full stops and blanks, which Windows would drop, made "-" too
  // (so "." and ".." cannot name the folder itself or its parent); "_" before a name Windows
  // reserves (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, also with an extension or
  // blanks after them) and before the empty name; then "~2", "~3", ... when an earlier name
  // equals it without case.
  std::string Claim(std::string_view callsign);

 private:
  std::set<std::string> taken_;  // upper case, Windows-1251
};

}  // namespace contest
