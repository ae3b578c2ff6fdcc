/*
 * Builds bash command lines from separately quoted words and runs them, collecting exit status and
 * output. RunProgram composes a line from CommandLine and an optional cd, and RunCommand runs it
 * with both streams sent to files in a scratch folder.
 */
#include "test_support/posix/shell.h"

#include <sys/wait.h>

#include <cstdlib>

#include "test_support/files.h"

namespace test_support {

ProgramResult RunCommand(const std::string& command_line) {
  const ScratchFolder streams;
  const std::filesystem::path out = streams / "out";
  const std::filesystem::path err = streams / "err";
  // Quoted a second time because std::system hands the line to sh, which must pass it to bash as
  // one word.
  const std::string shell = "bash -c " + Quoted(command_line) + " >" + Quoted(out.string()) +
                            " 2>" + Quoted(err.string());
  const int status = std::system(shell.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
}

std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it's becomes 'it'\''s': close, escaped
  // quote, reopen.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string CommandLine(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments) {
  std::string command_line = "exec " + Quoted(program.string());
  for (const std::string& argument : arguments) command_line += " " + Quoted(argument);
  return command_line;
}

ProgramResult RunProgram(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder) {
  // With && the program does not start when the folder cannot be entered.
  const std::string change_folder = folder.empty() ? "" : "cd " + Quoted(folder.string()) + " && ";
  return RunCommand(change_folder + CommandLine(program, arguments));
}

}  // namespace test_support
