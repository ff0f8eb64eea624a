#pragma once
// Starting other programs.  Programs start with an argument list, never through a shell;
// only the command interpreter ("command.com /C ...") runs its line through /bin/sh -c,
// because running that line is the job.  Every program started here gets our environment
// with TELAIO_DRIVE_C and TELAIO_DRIVE_A set to the folders of our drives C: and A:
// (the default folders too), so it finds the same drives as we do.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A variable of our environment ("HOME"); empty when it is not set.
std::string EnvironmentVariable(std::string_view name);

// Splits a command text at its first blank: the program, and the rest as one argument
// (none when empty).  The program is a virtual path or a host path.
struct CommandLine {
  std::string program;
  std::vector<std::string> args;
};
CommandLine SplitCommand(std::string_view command);

// Starts a program; returns its process id, or -1 when it could not be started
// (program not found, not executable, its exec failed).  The program is found as FindProgram
// finds it; a bare name not found in the current folder is looked up along PATH.
// "command.com /C line" runs line with /bin/sh -c; when the line's first word names a
// path ("C:\brisola\supporto\Formatta.exe a:") it is mapped onto the host program, which
// must exist, and the rest of the line is the shell's.
// The arguments are the suite's texts and go to the program in UTF-8, as the host reads
// text; an argument that begins with "/" is a host path (ToHost's) and goes as it is, the
// bytes the host names its file by.  The line of "command.com /C" goes in UTF-8 too.
// The process stays ours until ProcessExitCode has seen it end.
long StartProcess(const CommandLine& cmd);

// 259 while the process is still running, else its exit code (128 + the signal for a
// process ended by a signal; -1 for a process that is not a child started here).  Asking
// again after the end gives the same code.
inline constexpr int kStillActive = 259;
int ProcessExitCode(long pid);

// Start without waiting (the updater): true when it started.  The program runs in a
// session of its own and outlives the caller; nothing needs to reap it.
bool StartDetached(const CommandLine& cmd);

}  // namespace plat
