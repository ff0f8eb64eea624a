#pragma once
// Starting other programs.  Programs start with an argument list, never through a shell;
// only the command interpreter ("command.com /C ...") runs its line through /bin/sh -c,
// because running that line is the job.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Splits a command text at its first blank: the program, and the rest as one argument
// (none when empty).  The program is a virtual path or a host path.
struct CommandLine {
  std::string program;
  std::vector<std::string> args;
};
CommandLine SplitCommand(std::string_view command);

// Starts a program; returns its process id, or -1 when it could not be started
// (program not found, not executable).  "command.com /C line" runs line with /bin/sh -c.
long StartProcess(const CommandLine& cmd);

// 259 while the process is still running, else its exit code (-1 when it can't be read).
inline constexpr int kStillActive = 259;
int ProcessExitCode(long pid);

// Start without waiting (the updater): true when it started.
bool StartDetached(const CommandLine& cmd);

}  // namespace plat
