#pragma once
// A file that its user may write but not read, as an unprivileged user meets it.  The
// tests run as the superuser, who reads every file whatever its mode: the check then runs
// in a child process as the user "nobody".
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace telaio::testing {

// Gives `file` the mode 0200 (write only) and runs `prova`: at once for an ordinary user;
// for the superuser in a child process as "nobody", with `file` made nobody's and every
// folder from the file's own up to `radice` (excluded) opened to all (0755) so that the
// child reaches it.  The answer of `prova`, or nullopt when the child could not become
// "nobody" (the caller skips).
inline std::optional<bool> ProvaSenzaLettura(const std::filesystem::path& file, const std::filesystem::path& radice,
                                             const std::function<bool()>& prova) {
  if (::chmod(file.c_str(), 0200) != 0) return false;
  if (::geteuid() != 0) return prova();
  const uid_t nessuno = 65534;
  for (std::filesystem::path d = file.parent_path(); d != radice && d != d.parent_path(); d = d.parent_path()) {
    if (::chmod(d.c_str(), 0755) != 0) return false;
  }
  if (::chown(file.c_str(), nessuno, nessuno) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::setgid(nessuno) != 0 || ::setuid(nessuno) != 0) ::_exit(77);
    ::_exit(prova() ? 0 : 1);
  }
  int stato = 0;
  if (::waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato)) return false;
  if (WEXITSTATUS(stato) == 77) return std::nullopt;
  return WEXITSTATUS(stato) == 0;
}

}  // namespace telaio::testing
