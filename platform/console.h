#pragma once

// What a command-line tool takes from its platform besides files: its arguments and its
// standard streams, both in UTF-8 whatever the system's code pages.

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, in UTF-8. On Windows they are read from the wide
// command line, since `argv` there holds them in the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// From here until the program ends, standard output and error pass the bytes written to them
// unchanged, and a console shows them as UTF-8.
void UseUtf8Output();

// A window program has no console of its own. When its standard output goes nowhere (it was
// not redirected to a file or a pipe), its standard output and error from here on go to the
// console it was started from, if any. Nothing to do on POSIX, where a program keeps the
// streams it was given.
void UseStartingConsoleForOutput();

// Whether the stream goes to a terminal (a console on Windows) rather than a file or a pipe.
bool IsTerminal(std::FILE* stream);

}  // namespace platform
