// Running a program on Windows: one wide command line, quoted as the C runtime and
// CommandLineToArgvW split it back into the arguments, and the standard streams into files.
#include <windows.h>

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace test_support {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

std::wstring Wide(std::string_view utf8) {
  const auto size = static_cast<int>(utf8.size());
  std::wstring wide(
      static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
      L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// Backslashes are literal unless a quote follows them; then each of them is doubled and the
// quote escaped by one more.
std::wstring Quoted(std::wstring_view word) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

Handle InheritedFile(const wchar_t* name, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE handle = ::CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Runs the command line with the standard streams given; the exit status, or nothing when
// the program could not be started or waited for.
std::optional<DWORD> ExitStatus(const std::filesystem::path& executable, std::wstring command_line,
                                const std::filesystem::path& folder, const wchar_t* out_file,
                                const wchar_t* err_file) {
  const Handle in = InheritedFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const Handle out = InheritedFile(out_file, GENERIC_WRITE, CREATE_ALWAYS);
  const Handle err = InheritedFile(err_file, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  PROCESS_INFORMATION started{};
  if (!in || !out || !err ||
      !::CreateProcessW(executable.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return std::nullopt;
  }
  const Handle process(started.hProcess);
  ::CloseHandle(started.hThread);
  DWORD status = 0;
  if (::WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
      !::GetExitCodeProcess(process.get(), &status)) {
    return std::nullopt;
  }
  return status;
}

}  // namespace

ProgramResult RunProgram(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder) {
  const ScratchFolder streams;
  // Made absolute here: a path without a drive would name another file in `folder`.
  const std::filesystem::path executable = std::filesystem::absolute(program);
  std::wstring command_line = Quoted(executable.native());
  for (const std::string& argument : arguments) command_line += L" " + Quoted(Wide(argument));
  const std::optional<DWORD> status = ExitStatus(
      executable, command_line, folder, (streams / "out").c_str(), (streams / "err").c_str());
  if (!status) return {-1, "", "cannot run " + platform::PathToUtf8(executable)};
  return {static_cast<int>(*status), ReadBytes(streams / "out"), ReadBytes(streams / "err")};
}

}  // namespace test_support
