#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/names.h"
#include "platform/paths.h"
#include "platform/text.h"

extern char** environ;

namespace plat {
namespace {

struct Prepared {
  std::string exe;
  std::vector<std::string> argv;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NamesAPath(std::string_view word) {
  return word.find_first_of("\\/") != std::string_view::npos ||
         (word.size() >= 2 && word[1] == ':');
}

bool Executable(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// The host file of a program: as named (a virtual or host path, ".exe" optional); a bare
// name not found in the current folder is looked up along PATH, as the shell start does.
std::optional<std::string> ResolveProgram(std::string_view program) {
  if (program.empty()) return std::nullopt;
  if (auto p = FindProgram(program)) return p->string();
  if (NamesAPath(program)) return std::nullopt;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    if (dir.empty() || dir[0] != '/') continue;
    if (auto p = FindProgram(std::string(dir) + "/" + ToHostName(program))) {
      if (Executable(p->string())) return p->string();
    }
  }
  return std::nullopt;
}

std::string ShellQuote(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  out += "'";
  return out;
}

// "command.com /C line": line for /bin/sh -c.  A first word that names a path (such as
// "C:\brisola\supporto\Formatta.exe") is mapped onto its host program, which must exist.
std::optional<Prepared> PrepareInterpreter(const CommandLine& cmd) {
  std::string text;
  for (const auto& a : cmd.args) {
    if (!text.empty()) text += ' ';
    text += a;
  }
  const std::string t = Trim(text);
  if (t.size() < 2 || t[0] != '/' || (t[1] != 'C' && t[1] != 'c') || (t.size() > 2 && !IsBlank(t[2])))
    return std::nullopt;
  std::string line = Trim(std::string_view(t).substr(2));
  if (line.empty()) return std::nullopt;
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  const std::string word = line.substr(0, end);
  if (NamesAPath(word)) {
    const auto host = ResolveProgram(word);
    if (!host || !Executable(*host)) return std::nullopt;
    line = ShellQuote(*host) + ToHostName(line.substr(end));
  } else {
    line = ToHostName(line);
  }
  return Prepared{"/bin/sh", {"/bin/sh", "-c", line}};
}

// An argument as the program gets it: a host path ("/...", as ToHost gave it) goes as the
// host names it; any other text is the suite's and goes in UTF-8, as the host reads text
// (the suite's own programs read it back as FromHostText does).
std::string HostArgument(const std::string& arg) {
  return !arg.empty() && arg[0] == '/' ? arg : ToHostName(arg);
}

std::optional<Prepared> Prepare(const CommandLine& cmd) {
  if (SameName(FileNamePart(cmd.program), "command.com")) return PrepareInterpreter(cmd);
  const auto host = ResolveProgram(cmd.program);
  if (!host || !Executable(*host)) return std::nullopt;
  Prepared p{*host, {*host}};
  for (const auto& a : cmd.args) p.argv.push_back(HostArgument(a));
  return p;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> v;
  for (auto& a : texts) v.push_back(a.data());
  v.push_back(nullptr);
  return v;
}

bool IsDriveVariable(std::string_view entry) {
  return entry.starts_with("TELAIO_DRIVE_C=") || entry.starts_with("TELAIO_DRIVE_A=");
}

// Our environment with the drives this program uses written out (the defaults too), so a
// program started here finds the same C: and A:.  Our own environment is left as it is.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (!IsDriveVariable(*e)) env.emplace_back(*e);
  env.push_back("TELAIO_DRIVE_C=" + DriveRoot('C')->string());
  env.push_back("TELAIO_DRIVE_A=" + DriveRoot('A')->string());
  return env;
}

// Exit codes of children already reaped, so that a second query still answers.
std::mutex gMutex;
std::deque<std::pair<long, int>> gReaped;
constexpr std::size_t kMaxReaped = 64;

}  // namespace

std::string EnvironmentVariable(std::string_view name) {
  const char* v = std::getenv(std::string(name).c_str());
  return v != nullptr ? v : "";
}

CommandLine SplitCommand(std::string_view command) {
  std::size_t b = 0;
  while (b < command.size() && IsBlank(command[b])) ++b;
  command.remove_prefix(b);
  CommandLine out;
  const std::size_t blank = command.find(' ');
  out.program = std::string(command.substr(0, blank));
  if (blank != std::string_view::npos) {
    std::string_view rest = command.substr(blank + 1);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    if (!rest.empty()) out.args.emplace_back(rest);
  }
  return out;
}

long StartProcess(const CommandLine& cmd) {
  auto p = Prepare(cmd);
  if (!p) return -1;
  auto argv = Pointers(p->argv);
  auto envText = ChildEnvironment();
  auto envp = Pointers(envText);
  pid_t pid = 0;
  // posix_spawn reports a failed exec as its result.
  if (posix_spawn(&pid, p->exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  std::lock_guard lock(gMutex);
  std::erase_if(gReaped, [pid](const auto& e) { return e.first == pid; });
  return pid;
}

int ProcessExitCode(long pid) {
  if (pid <= 0) return -1;
  std::lock_guard lock(gMutex);
  for (const auto& [p, code] : gReaped)
    if (p == pid) return code;
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return kStillActive;
  if (r != static_cast<pid_t>(pid)) return -1;
  int code = -1;
  if (WIFEXITED(status))
    code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    code = 128 + WTERMSIG(status);
  gReaped.emplace_back(pid, code);
  if (gReaped.size() > kMaxReaped) gReaped.pop_front();
  return code;
}

bool StartDetached(const CommandLine& cmd) {
  auto p = Prepare(cmd);
  if (!p) return false;
  // Everything the child needs is made before the fork: after it only system calls run.
  auto argv = Pointers(p->argv);
  auto envText = ChildEnvironment();
  auto envp = Pointers(envText);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  // Two forks: the program is adopted by init and never left as our zombie; the pipe,
  // closed by a successful exec, carries the error of a failed one.
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    const pid_t grandchild = ::fork();
    if (grandchild < 0) {
      const int e = errno;
      (void)!::write(fds[1], &e, sizeof e);
      ::_exit(1);
    }
    if (grandchild == 0) {
      ::setsid();
      ::execve(p->exe.c_str(), argv.data(), envp.data());
      const int e = errno;
      (void)!::write(fds[1], &e, sizeof e);
      ::_exit(127);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  do {
    n = ::read(fds[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(fds[0]);
  return n == 0;
}

}  // namespace plat
