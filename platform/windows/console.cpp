// The command line and the console of Windows. The console's code page is switched to
// UTF-8 rather than each write converted, so that the tools write the same bytes to a
// console, a pipe and a file.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/console.h"

namespace platform {
namespace {

std::string Utf8Of(const wchar_t* wide) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

// The console's code page before the program switched it, given back at exit so that the
// programs run after this one in the same console show their text as before.
UINT console_code_page = 0;

void RestoreConsoleCodePage() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  ::SetConsoleOutputCP(console_code_page);
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) throw std::runtime_error("the command line cannot be read");
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void UseUtf8Output() {
  // Text mode would write every "\n" as CR LF: the output would differ from POSIX's.
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  // Without a console (output to a pipe or a file) there is no code page to switch.
  console_code_page = ::GetConsoleOutputCP();
  if (console_code_page != 0 && console_code_page != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
    std::atexit(RestoreConsoleCodePage);
  }
}

void UseStartingConsoleForOutput() {
  // A pipe, a file or a console given by the parent (a console program's own) is kept.
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE &&
      ::GetFileType(output) != FILE_TYPE_UNKNOWN) {
    return;
  }
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // The C runtime set its streams up before there was a console to write to.
  if (std::freopen("CONOUT$", "w", stdout) == nullptr) return;
  std::freopen("CONOUT$", "w", stderr);
}

bool IsTerminal(std::FILE* stream) { return ::_isatty(::_fileno(stream)) != 0; }

}  // namespace platform
