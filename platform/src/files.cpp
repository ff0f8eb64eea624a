#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <thread>

#include "host.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace plat {
namespace {

std::function<bool(const fs::path&)>& Hook() {
  static std::function<bool(const fs::path&)> hook;
  return hook;
}

std::string Host(std::string_view path) {
  auto h = ToHost(path);
  return h ? h->string() : std::string();
}

// Why `path` names no host entry: a name with a stand-in (EILSEQ), or else `otherwise` (a
// drive that does not exist).
int NoHost(std::string_view path, int otherwise) {
  errno = 0;
  return !ToHost(path) && errno == EILSEQ ? EILSEQ : otherwise;
}

std::string ParentOf(const std::string& host) {
  const std::size_t slash = host.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return host.substr(0, slash);
}

std::string NameOf(const std::string& host) {
  const std::size_t slash = host.rfind('/');
  return slash == std::string::npos ? host : host.substr(slash + 1);
}

std::string Join(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Mode of a new file: read/write for everyone less the process's umask.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("Umask:", 0) == 0) mask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// The helpers below return 0 when done, otherwise the system's code of the failure.

int WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return 0;
}

int CopyFd(int in, int out) {
  char buf[65536];
  for (;;) {
    const ssize_t r = ::read(in, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (r == 0) return 0;
    if (const int error = WriteAll(out, buf, static_cast<std::size_t>(r))) return error;
  }
}

// The longest name a host folder's entry may have, and what a temporary file's name adds
// to the part that stands for its target: "." before it, "." and six characters after.
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kTempAdds = 8;

// The part of a temporary file's name that stands for the target's name `name`: the name
// itself, or, for a name too long to take the additions, its start, "~", eight hex digits
// of a digest of the whole name and its extension (a panel's temporary still reads as a
// panel's), as long as the host allows.
std::string TempStem(std::string_view name) {
  constexpr std::size_t kLongest = kLongestName - kTempAdds;
  if (name.size() <= kLongest) return std::string(name);
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  char digest[10];
  std::snprintf(digest, sizeof digest, "~%08X", static_cast<unsigned>(h));
  const std::size_t dot = name.rfind('.');
  const std::string_view ext = dot != std::string_view::npos && name.size() - dot <= 16 ? name.substr(dot) : "";
  return std::string(name.substr(0, kLongest - 9 - ext.size())) + digest + std::string(ext);
}

// Temporary file next to `target`; fd, or -1 (errno tells why).  Its name is "." + TempStem
// of the target's name + "." and six letters or digits (see IsWriteTemporary).
int MakeTemp(const std::string& target, std::string& tempPath) {
  std::string templ = Join(ParentOf(target), "." + TempStem(NameOf(target)) + ".XXXXXX");
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const int fd = mkostemp(buf.data(), O_CLOEXEC);
  if (fd >= 0) tempPath.assign(buf.data());
  return fd;
}

// Puts the finished temporary file in place of `target`; with replace false an entry at
// `target` (even one made a moment ago) makes it fail instead (EEXIST).
int PutInPlace(const std::string& tempPath, const std::string& target, bool replace) {
  if (replace) return std::rename(tempPath.c_str(), target.c_str()) == 0 ? 0 : errno;
  if (::renameat2(AT_FDCWD, tempPath.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system can't promise "no replace": a hard link can, where there are links.
  if (::link(tempPath.c_str(), target.c_str()) == 0) {
    ::unlink(tempPath.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  struct stat e;
  if (::lstat(target.c_str(), &e) == 0) return EEXIST;
  return std::rename(tempPath.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// Gives the written temporary file its mode and times, flushes it and renames it over
// `target` (never over an existing entry when replace is false).  Closes fd; on failure
// the temporary file is removed.
int Commit(int fd, const std::string& tempPath, const std::string& target, mode_t mode,
           const struct stat* timesFrom, bool replace = true) {
  int error = 0;
  fchmod(fd, mode);  // not every file system keeps modes; that is no failure
  if (timesFrom) {
    const timespec times[2] = {timesFrom->st_atim, timesFrom->st_mtim};
    if (futimens(fd, times) != 0) error = errno;
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && Hook()) {
    errno = 0;
    // A refusal without a reason of its own is a failing disk.
    if (!Hook()(fs::path(tempPath))) error = errno != 0 ? errno : EIO;
  }
  if (error == 0) error = PutInPlace(tempPath, target, replace);
  if (error != 0) {
    ::unlink(tempPath.c_str());
    return error;
  }
  const int dfd = ::open(ParentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return 0;
}

// A file that may not be written: no write permission bit at all (the read-only mark) or
// none for us.  Such a file is neither replaced nor deleted: the mark protects it, as the
// read-only attribute does on Windows.
bool ReadOnly(const std::string& host, const struct stat& st) {
  return S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || ::access(host.c_str(), W_OK) != 0);
}

// Whether the file `host` (its `st`) is read-only, which a write must leave alone: EROFS
// on a read-only file system, EACCES otherwise; 0 when it may be written.
int ReadOnlyCode(const std::string& host, const struct stat& st) {
  errno = 0;
  if (!ReadOnly(host, st)) return 0;
  return errno == EROFS ? EROFS : EACCES;
}

// The same for an entry at `target`, 0 when there is none.
int ReadOnlyTarget(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return 0;
  return ReadOnlyCode(target, st);
}

mode_t ModeForTarget(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return NewFileMode();
}

// The entry a write of `host` replaces: a symbolic link is followed (link by link, as the
// system would to open it) to the file it names, so the new file goes in place of the
// link's target, in the target's folder, and the link stays a link.  A link that names
// nothing yet gives the path it names (the write creates that file).  A loop of links is
// left as it is: the write then fails where the open would.
std::string FollowLinks(std::string host) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(host.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return host;
    link.resize(static_cast<std::size_t>(n));
    host = link.front() == '/' ? link : Join(ParentOf(host), link);
  }
  return host;
}

// Writes `bytes` to a new temporary file beside `target` and renames it over the target.
int WriteBeside(const std::string& target, std::string_view bytes) {
  std::string temp;
  const int fd = MakeTemp(target, temp);
  if (fd < 0) return errno;
  if (const int error = WriteAll(fd, bytes.data(), bytes.size())) {
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  }
  return Commit(fd, temp, target, ModeForTarget(target), nullptr);
}

// What stands at a name where a file was to go: a folder (EISDIR), anything else (EEXIST).
int InTheWay(const struct stat& st) { return S_ISDIR(st.st_mode) ? EISDIR : EEXIST; }

// Copy of one host file onto another through a temporary file beside the target.  Empty
// host paths are ENOENT.
int CopyHost(const std::string& src, const std::string& dst, bool overwrite) {
  if (src.empty() || dst.empty()) return ENOENT;
  struct stat s;
  if (::stat(src.c_str(), &s) != 0) return errno;
  if (!S_ISREG(s.st_mode)) return S_ISDIR(s.st_mode) ? EISDIR : EINVAL;
  struct stat d;
  if (::stat(dst.c_str(), &d) == 0) {
    if (!S_ISREG(d.st_mode)) return InTheWay(d);
    if (d.st_dev == s.st_dev && d.st_ino == s.st_ino) return EEXIST;  // onto itself
    if (!overwrite) return EEXIST;
    if (const int error = ReadOnlyCode(dst, d)) return error;
  }
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (in < 0) return errno;
  std::string temp;
  const int out = MakeTemp(dst, temp);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  if (const int error = CopyFd(in, out)) {
    ::close(in);
    ::close(out);
    ::unlink(temp.c_str());
    return error;
  }
  ::close(in);
  return Commit(out, temp, dst, s.st_mode & 0777, &s, overwrite);
}

// The host folder of a drive's root (C:, A:, the host root) or of an empty path (the
// current folder): never removed nor moved, as no system removes or renames a root.
bool IsRootOrEmpty(std::string_view path, const std::string& host) {
  if (Trim(path).empty() || host == "/") return true;
  for (char d : {'C', 'A'}) {
    const auto r = DriveRoot(d);
    if (r && *r == fs::path(host)) return true;
  }
  return false;
}

// Whether `name` may be given to a new entry: 0 when it is not empty, "." or "..", and holds
// nothing a host name can't hold (EINVAL) or the suite could only have read from another
// name (a stand-in, EILSEQ).
int NewNameRefusal(const std::string& name) {
  if (name.find(kStandIn) != std::string::npos) return EILSEQ;
  return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos ? 0 : EINVAL;
}

bool LStat(const std::string& host, struct stat& st) {
  return !host.empty() && ::lstat(host.c_str(), &st) == 0;
}

bool Stat(const std::string& host, struct stat& st) {
  return !host.empty() && ::stat(host.c_str(), &st) == 0;
}

// What the system's code `error` means for a write of the entry at `host` (empty when the
// path named none) in the folder `folder`, looked at now.
Failure Classify(int error, const std::string& host, std::string_view folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return Failure::DiskFull;
    case EFBIG:
      return Failure::FileTooLarge;
    case EROFS:
    case EACCES:
    case EPERM: {
      // The file's own mark, or a folder (or a whole drive) that takes no writes.
      struct stat st;
      if (Stat(host, st) && S_ISREG(st.st_mode) &&
          ((st.st_mode & 0222) == 0 || (::access(host.c_str(), W_OK) != 0 && errno == EACCES)))
        return Failure::ReadOnlyFile;
      return Failure::ReadOnlyFolder;
    }
    case ENOENT:
    case ENOTDIR: {
      struct stat st;
      if (!Stat(Host(folder), st) || !S_ISDIR(st.st_mode)) return Failure::NoFolder;
      break;
    }
    case EISDIR:
      return Failure::FolderInPlace;
    case ENAMETOOLONG:
      return Failure::NameTooLong;
    case EIO:
      return Failure::DiskError;
    default:
      break;
  }
  return Failure::Other;
}

// What a call on `path` (the entry `host`) came to with the code `error`: done for 0.
Result Failed(std::string_view path, const std::string& host, int error) {
  return error == 0 ? Result() : Result(error, Classify(error, host, FolderPart(path)));
}

// The host path of `path` with its last component spelled exactly as given (in the folder
// the other components find); empty when the path names no entry, `error` then telling
// why (EILSEQ for a name with a stand-in, else EINVAL for a name no entry can have or
// ENOENT for a folder of no drive).
std::string HostExact(std::string_view path, int& error) {
  const std::string name = FileNamePart(path);
  if ((error = NewNameRefusal(name)) != 0) return {};
  const std::string dir = Host(FolderPart(path));
  if (dir.empty()) {
    error = NoHost(FolderPart(path), ENOENT);
    return {};
  }
  return Join(dir, detail::HostSpelling(dir, name, detail::IsHostText(path)));
}

std::string HostExact(std::string_view path) {
  int error = 0;
  return HostExact(path, error);
}

// Rename of a file or folder that never replaces an existing entry; `folder` says which
// kind the source must be.  With `exact` both names are taken as spelled: an entry that
// differs from either only by case is another entry.
int RenameEntry(std::string_view from, std::string_view to, bool folder, bool exact = false) {
  int error = 0;
  const std::string src = exact ? HostExact(from, error) : Host(from);
  if (src.empty()) return exact ? error : NoHost(from, ENOENT);
  struct stat s;
  if (!LStat(src, s)) return errno;
  if (S_ISDIR(s.st_mode) != folder) return folder ? ENOTDIR : EISDIR;
  if (IsRootOrEmpty(from, src)) return EBUSY;
  const std::string name = FileNamePart(to);
  if (const int refusal = NewNameRefusal(name)) return refusal;
  const std::string dstDir = Host(FolderPart(to));
  if (dstDir.empty()) return NoHost(FolderPart(to), ENOENT);
  struct stat dd;
  if (!Stat(dstDir, dd)) return errno;
  if (!S_ISDIR(dd.st_mode)) return ENOTDIR;
  const std::string dst = Join(dstDir, ToHostName(name));  // the spelling given

  struct stat e;
  const auto existing = exact ? detail::ExactEntry(dstDir, name) : detail::FindEntry(dstDir, name);
  if (existing) {
    const std::string ex = Join(dstDir, *existing);
    // Only the source itself may match (a change of letter case).
    if (!LStat(ex, e)) return errno;
    if (e.st_dev != s.st_dev || e.st_ino != s.st_ino) return folder ? EEXIST : InTheWay(e);
  }
  if (dst == src) return 0;  // nothing to do

  if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno == EINVAL || errno == ENOSYS) {
    // The file system can't promise "no replace": check, then rename.
    struct stat e;
    if (::lstat(dst.c_str(), &e) == 0) return EEXIST;
    return std::rename(src.c_str(), dst.c_str()) == 0 ? 0 : errno;
  }
  if (errno == EXDEV && !folder) {
    // Another drive: copy (keeping the time), then remove the source.
    if (const int copy = CopyHost(src, dst, false)) return copy;
    if (::unlink(src.c_str()) != 0) {
      const int unlinked = errno;
      ::unlink(dst.c_str());
      return unlinked;
    }
    return 0;
  }
  return errno;
}

bool IsHidden(const char* name) { return name[0] == '.'; }

// nullopt when the folder can't be read to its end.
std::optional<std::vector<std::string>> ListEntries(std::string_view folder, std::string_view pattern,
                                                    bool dirs) {
  std::vector<std::string> out;
  const std::string dir = Host(folder);
  if (dir.empty()) return std::nullopt;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::string buf;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) break;
    if (IsHidden(e->d_name)) continue;
    const std::string_view name = detail::InsideName(dir, e->d_name, buf);
    if (!WildcardMatch(pattern, name)) continue;
    // The kind the folder entry tells; only a link (followed) or a file system that
    // doesn't tell needs a look at the entry itself.
    unsigned char kind = e->d_type;
    if (kind == DT_LNK || kind == DT_UNKNOWN) {
      struct stat st;
      if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0) continue;
      kind = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (kind == (dirs ? DT_DIR : DT_REG)) out.emplace_back(name);
  }
  const bool readToTheEnd = errno == 0;
  ::closedir(d);
  if (!readToTheEnd) return std::nullopt;
  SortByName(out);
  return out;
}

// FNV-1a over bytes, continued from `h`.
std::uint64_t Digest(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

FileState StateOfRegular(const struct stat& st, std::uint64_t digest) {
  FileState s;
  s.Kind = EntryKind::RegularFile;
  s.Size = static_cast<std::uint64_t>(st.st_size);
  s.TimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.Digest = digest;
  return s;
}

// Reads the regular file open on `fd` whole (at most maxBytes); its state as read into
// `state`.  The suite's writers replace a file by a rename, so what one open reads is one
// version of the file.
std::optional<std::string> ReadOpen(int fd, std::size_t maxBytes, FileState* state) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > maxBytes)
    return std::nullopt;
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (r == 0) break;
    if (static_cast<std::size_t>(r) > maxBytes - out.size()) return std::nullopt;  // grew while reading
    out.append(buf, static_cast<std::size_t>(r));
  }
  if (state) {
    // Written to while it was read: the time the last write left.
    if (fstat(fd, &st) != 0) return std::nullopt;
    *state = StateOfRegular(st, Digest(out));
    state->Size = out.size();
  }
  return out;
}

}  // namespace

void SetAtomicWriteHook(std::function<bool(const fs::path&)> hook) { Hook() = std::move(hook); }

namespace {
// Reads the regular file at the host path `host` whole (at most maxBytes).
std::optional<std::string> ReadHost(const std::string& host, std::size_t maxBytes, FileState* state) {
  if (host.empty()) return std::nullopt;
  // Never for writing; O_NONBLOCK so that a FIFO can't hang the open (only regular
  // files are read).
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> out = ReadOpen(fd, maxBytes, state);
  ::close(fd);
  return out;
}
}  // namespace

std::optional<std::string> ReadFile(std::string_view path, std::size_t maxBytes) {
  return ReadHost(Host(path), maxBytes, nullptr);
}

std::optional<std::string> ReadFileExact(std::string_view path, std::size_t maxBytes, FileState* state) {
  return ReadHost(HostExact(path), maxBytes, state);
}

FileState StateOfExact(std::string_view path) {
  int error = 0;
  const std::string host = HostExact(path, error);
  FileState s;
  struct stat st;
  if (host.empty()) {
    s.Kind = error == EILSEQ ? EntryKind::Other : EntryKind::None;
    return s;
  }
  if (::stat(host.c_str(), &st) != 0) {
    if (errno != ENOENT && ::lstat(host.c_str(), &st) == 0) s.Kind = EntryKind::Other;
    return s;
  }
  if (!S_ISREG(st.st_mode)) {
    s.Kind = EntryKind::Other;
    return s;
  }
  FileState letto;
  if (!ReadHost(host, SIZE_MAX, &letto)) s.Kind = EntryKind::Other;  // there, but not for us to read
  else s = letto;
  return s;
}

std::optional<std::string> SpelledPath(std::string_view path) {
  const std::string name = FileNamePart(path);
  const std::string dir = Host(FolderPart(path));
  if (dir.empty() || name.empty()) return std::nullopt;
  // A host path's names are the host's bytes: the entry is spelled with its own.
  if (detail::IsHostText(path)) {
    const std::optional<std::string> entry = detail::HostEntry(dir, name);
    if (!entry) return std::nullopt;
    return std::string(FolderPart(path)) + *entry;
  }
  const std::optional<std::string> entry = detail::FindEntry(dir, name);
  if (!entry) return std::nullopt;
  std::string buf;
  return std::string(FolderPart(path)) + std::string(detail::InsideName(dir, *entry, buf));
}

std::optional<std::string> ReadFileHead(std::string_view path, std::size_t maxBytes) {
  const std::string host = Host(path);
  if (host.empty()) return std::nullopt;
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxBytes), '\0');
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t r = ::read(fd, out.data() + got, out.size() - got);
    if (r < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (r == 0) break;  // shrank while reading
    got += static_cast<std::size_t>(r);
  }
  ::close(fd);
  out.resize(got);
  return out;
}

Result WriteFileAtomicExact(std::string_view path, std::string_view bytes, FileState* state) {
  int error = 0;
  const std::string host = HostExact(path, error);
  // A drive or folder that does not exist, or a name with a stand-in.
  if (host.empty()) return Failed(path, host, error == EILSEQ ? EILSEQ : ENOENT);
  const std::string target = FollowLinks(host);
  error = ReadOnlyTarget(target);
  if (error == 0) error = WriteBeside(target, bytes);
  if (error != 0) return Failed(path, host, error);
  if (state) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) *state = StateOfRegular(st, Digest(bytes));
    else *state = FileState{};
  }
  return {};
}

namespace {
// An exclusive flock on the open `fd`, waited for up to `waitMs` milliseconds: 0 when
// held; otherwise `fd` is closed and the system's code tells why (EWOULDBLOCK, or EINTR
// at the end of the wait: another holder kept it).
int LockExclusive(int fd, int waitMs) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= limit) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const int error = errno;
  ::close(fd);
  return error;
}

bool HeldByAnother(int error) { return error == EWOULDBLOCK || error == EINTR; }
}  // namespace

FolderLock::FolderLock(std::string_view folder, int waitMs) {
  const std::string host = Host(folder);
  int error = 0;
  if (host.empty()) {
    error = NoHost(folder, ENOENT);
  } else {
    const int fd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error = fd < 0 ? errno : LockExclusive(fd, waitMs);
    if (error == 0) {
      fd_ = fd;
      return;
    }
  }
  busy_ = HeldByAnother(error);
  // What a write into the folder would be told.
  why_ = Result(error, Classify(error, host, folder));
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

FileLock::FileLock(std::string_view path) {
  const std::string host = HostExact(path);
  if (host.empty()) return;
  // A holder that lets go removes the file: a lock taken on the file it removed (opened
  // just before) is no lock, and the file is made again.
  for (int tries = 0; tries < 100; ++tries) {
    const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return;
    if (const int error = LockExclusive(fd, 0)) {
      busy_ = error == EWOULDBLOCK;
      return;
    }
    struct stat aperto, ora;
    if (::fstat(fd, &aperto) == 0 && ::stat(host.c_str(), &ora) == 0 && aperto.st_dev == ora.st_dev &&
        aperto.st_ino == ora.st_ino) {
      fd_ = fd;
      host_ = host;
      return;
    }
    ::close(fd);
  }
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  ::unlink(host_.c_str());  // still held: nobody else has it open as a lock
  ::close(fd_);
}

Result::Result(int error, Failure why)
    : error_(error != 0 ? error : EIO), why_(why != Failure::None ? why : Failure::Other) {}

Result Result::Failed(std::string_view path, int error) {
  return Result(error, Classify(error, Host(path), FolderPart(path)));
}

bool Result::NameTaken() const { return error_ == EEXIST; }

namespace {
std::string WordsOf(Failure why, int error) {
  switch (why) {
    case Failure::None: return {};
    case Failure::ReadOnlyFile: return "il file \xE8 in sola lettura";
    case Failure::ReadOnlyFolder: return "la cartella \xE8 in sola lettura";
    case Failure::DiskFull: return "il disco \xE8 pieno";
    case Failure::FileTooLarge: return "il file supera la dimensione che il disco ammette";
    case Failure::NoFolder: return "la cartella non esiste";
    case Failure::FolderInPlace: return "al posto del file c'\xE8 una cartella";
    case Failure::NameTooLong: return "il nome del file \xE8 troppo lungo";
    case Failure::DiskError: return "errore del disco";
    case Failure::Other: break;
  }
  return "errore del sistema " + std::to_string(error);
}
}  // namespace

std::string Result::Words() const { return WordsOf(why_, error_); }

Result WriteFileAtomic(std::string_view path, std::string_view bytes) {
  const std::string host = Host(path);
  if (host.empty()) return Failed(path, host, ENOENT);  // a drive that does not exist
  if (NameOf(host).empty()) return Failed(path, host, EISDIR);
  const std::string target = FollowLinks(host);
  int error = ReadOnlyTarget(target);
  if (error == 0) error = WriteBeside(target, bytes);
  return Failed(path, host, error);
}

std::string WriteFailureReason(std::string_view path, int error) {
  return WordsOf(Classify(error, Host(path), FolderPart(path)), error);
}

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kKb = 1024, kMb = kKb * kKb;
  if (bytes >= kMb && bytes % kMb == 0) return std::to_string(bytes / kMb) + " MB";
  if (bytes >= kKb && bytes % kKb == 0) return std::to_string(bytes / kKb) + " KB";
  return std::to_string(bytes) + " byte";
}

std::string ReadFailureReason(std::string_view path, std::size_t maxBytes) {
  const std::string host = Host(path);
  struct stat st;
  if (host.empty()) return {};
  if (::stat(host.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {};
    if (error == EACCES) return "manca il permesso di leggere il file";
    if (error == ELOOP) return "il collegamento al file gira in tondo";
    return "errore del sistema " + std::to_string(error);
  }
  if (S_ISDIR(st.st_mode)) return "al posto del file c'\xE8 una cartella";
  if (!S_ISREG(st.st_mode)) return "il percorso non porta a un file";
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return "il file \xE8 pi\xF9 grande di " + SizeText(maxBytes);
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM) return "manca il permesso di leggere il file";
    return "errore del sistema " + std::to_string(error);
  }
  char byte;
  const ssize_t letti = ::read(fd, &byte, 1);
  const int error = errno;
  ::close(fd);
  if (letti < 0) return error == EIO ? "errore del disco" : "errore del sistema " + std::to_string(error);
  return "il file non si \xE8 potuto leggere";  // it changed while it was read
}

bool IsWriteTemporary(std::string_view name, std::string* target) {
  // "." + target + "." + the six characters mkostemp puts in place of "XXXXXX".
  constexpr std::size_t kSuffix = 7;
  if (name.size() < 1 + 1 + kSuffix || name[0] != '.' || name[name.size() - kSuffix] != '.') return false;
  for (std::size_t i = name.size() - kSuffix + 1; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  const std::string_view t = name.substr(1, name.size() - 1 - kSuffix);
  if (t == "." || t == "..") return false;
  if (target) target->assign(t);
  return true;
}

std::vector<std::string> RemoveStaleFiles(std::string_view folder,
                                          const std::function<bool(std::string_view name)>& chosen,
                                          long minAgeSeconds) {
  std::vector<std::string> removed;
  const std::string dir = Host(folder);
  if (dir.empty()) return removed;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return removed;
  const int dfd = ::dirfd(d);
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  while (const dirent* e = ::readdir(d)) {
    if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
    const std::string_view name = e->d_name;
    if (name == "." || name == ".." || !chosen(name)) continue;
    struct stat st;
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    // The last change of the file's content or attributes (which no program can date back,
    // as a copy dates back its content): a write in progress keeps its file young.
    const long age = static_cast<long>(now.tv_sec - st.st_ctim.tv_sec);
    if (age < minAgeSeconds) continue;
    if (::unlinkat(dfd, e->d_name, 0) == 0) removed.emplace_back(name);
  }
  ::closedir(d);
  return removed;
}

Result CopyFile(std::string_view from, std::string_view to, bool overwrite) {
  const std::string dst = Host(to);
  return Failed(to, dst, CopyHost(Host(from), dst, overwrite));
}

Result CopyFileExact(std::string_view from, std::string_view to, bool overwrite) {
  const std::string dst = HostExact(to);
  return Failed(to, dst, CopyHost(Host(from), dst, overwrite));
}

Result RenameFile(std::string_view from, std::string_view to) {
  const int error = RenameEntry(from, to, false);
  return error == 0 ? Result() : Failed(to, Host(to), error);
}

Result RenameFileExact(std::string_view from, std::string_view to) {
  const int error = RenameEntry(from, to, false, true);
  return error == 0 ? Result() : Failed(to, HostExact(to), error);
}

namespace {
int DeleteHost(const std::string& host) {
  struct stat st;
  if (!LStat(host, st)) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (const int error = ReadOnlyCode(host, st)) return error;
  return ::unlink(host.c_str()) == 0 ? 0 : errno;
}
}  // namespace

Result DeleteFile(std::string_view path) {
  const std::string host = Host(path);
  return Failed(path, host, host.empty() ? NoHost(path, ENOENT) : DeleteHost(host));
}

Result DeleteFileExact(std::string_view path) {
  int error = 0;
  const std::string host = HostExact(path, error);
  return Failed(path, host, host.empty() ? error : DeleteHost(host));
}

int DeleteFiles(std::string_view pattern) {
  const std::string dir = Host(FolderPart(pattern));
  const std::string mask = FileNamePart(pattern);
  if (dir.empty()) return -1;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return -1;
  std::vector<std::string> victims;
  std::string buf;
  while (const dirent* e = ::readdir(d)) {
    if (!WildcardMatch(mask, detail::InsideName(dir, e->d_name, buf))) continue;
    const std::string p = Join(dir, e->d_name);
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) victims.push_back(p);
  }
  ::closedir(d);
  int count = 0;
  bool failed = false;
  for (const auto& v : victims) {
    struct stat st;
    if (::lstat(v.c_str(), &st) == 0 && ReadOnly(v, st))
      failed = true;
    else if (::unlink(v.c_str()) == 0)
      ++count;
    else
      failed = true;
  }
  return failed ? -1 : count;
}

namespace {
// The temporary files in the host folder `dir` whose target's name `whose` accepts.
int RemoveLeftoversIn(const std::string& dir, const std::function<bool(std::string_view name)>& whose) {
  if (dir.empty()) return -1;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return -1;
  std::vector<std::string> leftovers;
  while (const dirent* e = ::readdir(d)) {
    std::string name;
    if (!IsWriteTemporary(e->d_name, &name) || !whose(name)) continue;
    const std::string p = Join(dir, e->d_name);
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) leftovers.push_back(p);
  }
  ::closedir(d);
  int count = 0;
  bool failed = false;
  for (const auto& p : leftovers) {
    if (::unlink(p.c_str()) == 0)
      ++count;
    else
      failed = true;
  }
  return failed ? -1 : count;
}
}  // namespace

int RemoveLeftoverTemporaries(std::string_view folder, const std::function<bool(std::string_view name)>& whose) {
  return RemoveLeftoversIn(Host(folder), whose);
}

int RemoveLeftoverTemporaries(std::string_view path) {
  const std::string host = Host(path);
  const std::string name = NameOf(host);
  if (name.empty()) return -1;
  const std::string stem = TempStem(name);
  return RemoveLeftoversIn(ParentOf(host), [&stem](std::string_view n) { return n == stem; });
}

namespace {
std::function<int(const fs::path&)>& MakeFolderHook() {
  static std::function<int(const fs::path&)> hook;
  return hook;
}
}  // namespace

void SetMakeFolderHook(std::function<int(const fs::path&)> hook) { MakeFolderHook() = std::move(hook); }

Result MakeFolder(std::string_view path) {
  const std::string host = Host(path);
  // A name with a stand-in (EILSEQ), or of no drive.
  if (host.empty()) return Failed(path, host, NoHost(path, EINVAL));
  if (MakeFolderHook()) {
    if (const int error = MakeFolderHook()(fs::path(host)); error != 0) return Failed(path, host, error);
  }
  return Failed(path, host, ::mkdir(host.c_str(), 0777) == 0 ? 0 : errno);
}

Result RenameFolder(std::string_view from, std::string_view to) {
  const int error = RenameEntry(from, to, true);
  return error == 0 ? Result() : Failed(to, Host(to), error);
}

Result RemoveFolder(std::string_view path) {
  const std::string host = Host(path);
  struct stat st;
  int error = 0;
  if (host.empty()) error = NoHost(path, ENOENT);
  else if (!LStat(host, st)) error = errno;
  else if (!S_ISDIR(st.st_mode)) error = ENOTDIR;
  else if (::rmdir(host.c_str()) != 0) error = errno;
  return Failed(path, host, error);
}

bool FileExists(std::string_view path) {
  struct stat st;
  return Stat(Host(path), st) && S_ISREG(st.st_mode);
}

bool FileExistsExact(std::string_view path) {
  struct stat st;
  return Stat(HostExact(path), st) && S_ISREG(st.st_mode);
}

EntryKind KindOfEntry(std::string_view path) {
  errno = 0;
  const std::string host = Host(path);
  struct stat st;
  // A name with a stand-in stands for an entry the suite can't reach, not for nothing.
  if (host.empty()) return errno == EILSEQ ? EntryKind::Other : EntryKind::None;
  if (::stat(host.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
  const int errore = errno;
  return errore != ENOENT && ::lstat(host.c_str(), &st) == 0 ? EntryKind::Other : EntryKind::None;
}

bool FolderExists(std::string_view path) {
  struct stat st;
  return Stat(Host(path), st) && S_ISDIR(st.st_mode);
}

std::optional<std::uint64_t> FileLength(std::string_view path) {
  struct stat st;
  if (!Stat(Host(path), st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::uint64_t> FolderSize(std::string_view path) {
  struct stat st;
  if (!Stat(Host(path), st) || !S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

bool IsReadOnlyFile(std::string_view path) {
  const std::string host = Host(path);
  struct stat st;
  return Stat(host, st) && ReadOnly(host, st);
}

bool SameFile(std::string_view a, std::string_view b) {
  struct stat sa, sb;
  return Stat(Host(a), sa) && Stat(Host(b), sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool MakeFolders(std::string_view path) {
  const std::string host = Host(path);
  if (host.empty()) return false;
  std::error_code ec;
  fs::create_directories(host, ec);
  struct stat st;
  return Stat(host, st) && S_ISDIR(st.st_mode);
}

bool MakeExecutable(std::string_view path) {
  const std::string host = Host(path);
  struct stat st;
  if (!Stat(host, st) || !S_ISREG(st.st_mode)) return false;
  const mode_t lettura = st.st_mode & 0444;
  return ::chmod(host.c_str(), (st.st_mode & 07777) | (lettura >> 2)) == 0;
}

bool MakeWritable(std::string_view path) {
  const std::string host = Host(path);
  struct stat st;
  if (!Stat(host, st) || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & S_IWUSR) != 0) return true;
  return ::chmod(host.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

Result AppendFile(std::string_view path, std::string_view bytes) {
  const std::string host = Host(path);
  if (host.empty()) return Failed(path, host, NoHost(path, ENOENT));
  const int fd = ::open(host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, NewFileMode());
  if (fd < 0) return Failed(path, host, errno);
  int error = WriteAll(fd, bytes.data(), bytes.size());
  if (::close(fd) != 0 && error == 0) error = errno;
  return Failed(path, host, error);
}

namespace {

std::string StampOf(const struct stat& st) {
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_sec) +
         "." + std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ctim.tv_sec) + "." +
         std::to_string(st.st_ctim.tv_nsec) + ":" + std::to_string(st.st_size);
}

}  // namespace

std::optional<std::string> FolderStamp(std::string_view path) {
  struct stat st;
  if (!Stat(Host(path), st) || !S_ISDIR(st.st_mode)) return std::nullopt;
  return StampOf(st);
}

bool ChangeSettled(const struct timespec& cambio, const struct timespec& ora) {
  // A change after the look at `ora` is stamped no earlier than `ora` less one grain of the
  // file system's clock, so it can only give the same stamp as the last change when that
  // one lies within a grain of `ora`.  Times of whole seconds tell a coarse clock.
  const auto ns = [](const struct timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
  const long long grana = cambio.tv_nsec == 0 ? 2000000000LL : 100000000LL;
  return ns(cambio) > 0 && ns(cambio) <= ns(ora) - grana;
}

std::optional<std::string> SettledFolderStamp(std::string_view path) {
  // Now, taken before the look: a change after the look comes later still.
  struct timespec ora;
  ::clock_gettime(CLOCK_REALTIME, &ora);
  struct stat st;
  if (!Stat(Host(path), st) || !S_ISDIR(st.st_mode)) return std::nullopt;
  // The change time, which no program can set back: every change of an entry moves it.
  if (!ChangeSettled(st.st_ctim, ora)) return std::nullopt;
  return StampOf(st);
}

std::optional<FileTime> ModificationTime(std::string_view path) {
  struct stat st;
  if (!Stat(Host(path), st)) return std::nullopt;
  std::tm tm{};
  const time_t t = st.st_mtim.tv_sec;
  if (!localtime_r(&t, &tm)) return std::nullopt;
  return FileTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern) {
  return TryListFiles(folder, pattern).value_or(std::vector<std::string>());
}

std::vector<std::string> ListFolders(std::string_view folder) {
  return TryListFolders(folder).value_or(std::vector<std::string>());
}

std::optional<std::vector<std::string>> TryListFiles(std::string_view folder, std::string_view pattern) {
  return ListEntries(folder, pattern, false);
}

std::optional<std::vector<std::string>> TryListFolders(std::string_view folder) {
  return ListEntries(folder, "*", true);
}

}  // namespace plat
