#include "platform/console.h"

#include <unistd.h>

namespace platform {

// On POSIX the arguments and the streams are bytes, which a UTF-8 locale reads as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseUtf8Output() {}

void UseStartingConsoleForOutput() {}

bool IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

}  // namespace platform
