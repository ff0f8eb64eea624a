// A folder's entries whatever they are, and where a path leads: for a walk of a tree that
// must name every entry it leaves out.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "host.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace plat {

// Returns nullopt if the folder has no host path, cannot be opened, or reading stops on an error,
// so a partial list is never handed back.
std::optional<std::vector<FolderEntry>> TryListEntries(std::string_view folder) {
  const auto host = ToHost(folder);
  if (!host) return std::nullopt;
  const std::string dir = host->string();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::vector<FolderEntry> out;
  std::string buf;
  for (;;) {
    // readdir returns null both at the end and on error; clearing errno first lets the loop tell
    // them apart.
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) break;
    const std::string_view nome = e->d_name;
    if (nome == "." || nome == "..") continue;
    FolderEntry entry;
    entry.HostName = e->d_name;
    entry.Name = detail::InsideName(dir, entry.HostName, buf);
    struct stat st;
    // The first stat does not follow links, so a link is flagged as one; the second follows it to
    // learn the target's type.
    entry.Link = ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
    if (::fstatat(::dirfd(d), e->d_name, &st, 0) == 0) {
      entry.Type = S_ISREG(st.st_mode) ? EntryType::File : S_ISDIR(st.st_mode) ? EntryType::Folder : EntryType::Other;
    } else if (entry.Link && (errno == ENOENT || errno == ENOTDIR)) {
      entry.Type = EntryType::LinkToNothing;
    } else if (entry.Link && errno == ELOOP) {
      entry.Type = EntryType::LinkLoop;
    }
    out.push_back(std::move(entry));
  }
  // errno is read before closedir, which may change it.
  const bool readToTheEnd = errno == 0;
  ::closedir(d);
  if (!readToTheEnd) return std::nullopt;
  std::sort(out.begin(), out.end(), [](const FolderEntry& a, const FolderEntry& b) {
    // Names NameBefore ranks equal are ordered by host name.
    return NameBefore(a.Name, b.Name) || (!NameBefore(b.Name, a.Name) && a.HostName < b.HostName);
  });
  return out;
}

std::optional<std::string> ResolvedPath(std::string_view path) {
  const auto host = ToHost(path);
  if (!host) return std::nullopt;
  // realpath allocates the result itself; it is freed below.
  char* resolved = ::realpath(host->c_str(), nullptr);
  if (!resolved) return std::nullopt;
  const std::string out = ToVirtual(resolved);
  std::free(resolved);
  return out;
}

}  // namespace plat
