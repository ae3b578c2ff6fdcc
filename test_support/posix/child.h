#pragma once

// A forked child that runs one operation as the unprivileged user or against a full disk,
// so that permission bits and short writes hold even when the tests run as root.

#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// How the child runs: as the unprivileged user nobody, and with writes limited to
// `file_size_limit` bytes per file (so a save meets a full disk part way; the signal that
// would end the process is ignored, and the write fails instead).
struct ChildLimits {
  bool unprivileged = false;
  rlim_t file_size_limit = RLIM_INFINITY;
};

// Runs `body` in a forked child under `limits` and hands back the texts it returned (what it
// saw of the state afterwards). A child that dies or throws hands back one text saying so.
std::vector<std::string> InChild(const ChildLimits& limits,
                                 const std::function<std::vector<std::string>()>& body);

}  // namespace test_support
