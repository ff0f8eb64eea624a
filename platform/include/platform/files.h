#pragma once
// File operations on virtual paths (see paths.h).  Reads never open a file for writing;
// a write that replaces a file goes through a temporary file in the same folder, flushed
// and renamed over the old one, so at every moment either the old or the new file is whole.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct FileTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const FileTime&) const = default;
};

// Reads the whole file (bytes as they are). nullopt when it can't be read or is larger
// than maxBytes.
std::optional<std::string> ReadFile(std::string_view path, std::size_t maxBytes = SIZE_MAX);

// The first maxBytes bytes of a regular file (all of a shorter one); nullopt when it can't
// be read.  For readers that use only the head of a file of any size.
std::optional<std::string> ReadFileHead(std::string_view path, std::size_t maxBytes);

// Why a call that writes, copies, renames, deletes or makes something failed, as the
// suite's messages tell it (Result::Words).
enum class Failure {
  None,            // it did not fail
  ReadOnlyFile,    // the file in the way may not be written (its read-only mark, or no permission)
  ReadOnlyFolder,  // the folder, or the whole drive, takes no writes
  DiskFull,        // no room left on the disk (or in the user's share of it)
  FileTooLarge,    // the file is larger than the disk allows
  NoFolder,        // the folder of the path is not there
  FolderInPlace,   // a folder stands where the file is to be
  NameTooLong,     // the name is longer than the disk allows
  DiskError,       // the disk failed to read or write
  Other,           // another refusal: Error() tells which
};

// What such a call came to: done, or the reason it failed, taken by the call itself the
// moment it failed: the system's code (an errno value, never 0 for a failure) and what
// it means for the path the call was to write (Why, Words).  It reads as the bool these
// calls returned, true when done, so `if (!plat::CopyFile(a, b))` keeps its meaning.
class Result {
 public:
  Result() = default;  // done
  // A failure with the system's code `error` (0 taken as a failing disk, EIO) and its meaning.
  Result(int error, Failure why);
  // A failure of a write of `path` with `error`, its meaning read from the disk now.
  static Result Failed(std::string_view path, int error);

  operator bool() const { return error_ == 0; }
  int Error() const { return error_; }
  Failure Why() const { return why_; }
  // The call would not replace what stands at the name (EEXIST).
  bool NameTaken() const;
  // The reason in the words of the suite's messages (Italian, Windows-1252, without a
  // final stop): "la cartella non esiste", "errore del disco", "errore del sistema 5"...;
  // empty when done.
  std::string Words() const;

 private:
  int error_ = 0;
  Failure why_ = Failure::None;
};

// Atomic replace (or create); on a failure the old file is untouched.  The temporary file
// is created exclusively beside the target, named "." + the target's name + "." + six
// letters or digits, so two writes at once never share one; a name too long for that
// (over 247 bytes: the host's limit is 255) is cut, its start kept, then "~", eight hex
// digits of a digest of the whole name and its extension.  A read-only file (no write
// permission) is never replaced, copied over or deleted.  A symbolic link is followed: the
// file it names is replaced (beside it, in its folder) and the link stays.
Result WriteFileAtomic(std::string_view path, std::string_view bytes);

// Why a write of `path` failed with `error` (an errno value), in the words of Result::Words:
// a read-only file, a read-only folder or drive, a full disk, a missing folder, a folder in
// the file's place...
std::string WriteFailureReason(std::string_view path, int error);

// Why ReadFile(path, maxBytes) gives nothing, in the same words: empty when nothing stands
// at the path (the file is missing, or a link names nothing); otherwise a folder in the
// file's place, another entry that is no file, a file larger than maxBytes, one that may
// not be read, a read error.
std::string ReadFailureReason(std::string_view path, std::size_t maxBytes = SIZE_MAX);

// A size limit in words: "1 MB", "64 KB", "100 byte".
std::string SizeText(std::uint64_t bytes);

// Whether `name` is the name of an atomic write's temporary file ("." + target + "." and
// six letters or digits); `target` then receives the name of the file it was to replace
// (for a name too long to write whole, the cut name that stands for it).
bool IsWriteTemporary(std::string_view name, std::string* target = nullptr);

// Removes the regular files of `folder` (hidden ones too) whose names `chosen` accepts and
// that nobody has changed (content or attributes) for `minAgeSeconds`; a file changed "in
// the future" is kept.  Never a folder, a link or anything else.  The names removed.
std::vector<std::string> RemoveStaleFiles(std::string_view folder,
                                          const std::function<bool(std::string_view name)>& chosen,
                                          long minAgeSeconds);

// Copy keeping the source's modification time.  Refuses to copy a file onto itself.
// With overwrite false an existing target makes it fail (NameTaken), also one that
// appears while the copy is written.  A folder in the target's place is FolderInPlace.
Result CopyFile(std::string_view from, std::string_view to, bool overwrite = true);
// The same onto the name `to` spells exactly: an entry of its folder whose name differs
// from it only by case is another file, left alone (a new file is made beside it).
Result CopyFileExact(std::string_view from, std::string_view to, bool overwrite = true);

// Rename (or move to another folder, also onto another drive) that never replaces an
// existing entry (NameTaken then; FolderInPlace for a folder in the way of a file).  A
// change of letter case only is a rename.
Result RenameFile(std::string_view from, std::string_view to);
// The same from and onto the names the two paths spell exactly: an entry of either folder
// whose name differs only by case is another file, left alone.
Result RenameFileExact(std::string_view from, std::string_view to);

Result DeleteFile(std::string_view path);
// The same on the file `path` spells exactly: an entry whose name differs only by case is
// another file, left alone.
Result DeleteFileExact(std::string_view path);
// Deletes every file matching the wildcard in the name part ("C:\x\*.KN3"); the count
// deleted (0 when none matched), or -1 when the folder can't be read or a matching file
// could not be deleted (the others are deleted all the same).
int DeleteFiles(std::string_view pattern);

// Fails when it exists (NameTaken) or can't be made.
Result MakeFolder(std::string_view path);
Result RenameFolder(std::string_view from, std::string_view to);  // never replaces
Result RemoveFolder(std::string_view path);  // only when empty
// Neither RenameFolder nor RenameFile moves a drive's root or an empty path.

bool FileExists(std::string_view path);    // a regular file
// A regular file whose name is spelled exactly as the path's last component (FileExists
// takes one whose name differs only by case when there is none such).
bool FileExistsExact(std::string_view path);
// What stands at a path: nothing (also a link that names nothing yet), a regular file, or
// another entry (a folder, a device, a link that can't be followed, an entry on a way
// without access, a name with a stand-in: names.h), which a reader must not take for nothing.
enum class EntryKind { None, RegularFile, Other };
EntryKind KindOfEntry(std::string_view path);
bool FolderExists(std::string_view path);
std::optional<std::uint64_t> FileLength(std::string_view path);
// The size the file system gives a folder: it grows with the folder's entries (how much
// for each depends on the file system), so it tells a folder of thousands of entries
// from a small one without reading it.  nullopt for what is not a folder.
std::optional<std::uint64_t> FolderSize(std::string_view path);
std::optional<FileTime> ModificationTime(std::string_view path);  // local time
// What changes whenever an entry of a folder is added, removed or renamed: the folder's
// identity, its modification and change times to the nanosecond and its size (which grows
// with its entries).  Equal stamps taken before two readings of the folder mean that the
// second would list what the first did, unless the folder changed twice within one grain of
// the file system's clock (SettledFolderStamp).  nullopt for what is not a folder.
std::optional<std::string> FolderStamp(std::string_view path);
// The folder's stamp when any later change of its entries must move it.  A file system
// stamps a change with a clock coarser than the one it runs on (the kernel's tick, 10 ms on
// FAT, whole seconds on older file systems), so a change within the grain of the last one
// may leave the stamp as it was: a stamp whose last change (its change time) lies within
// that grain of now (2 s where the times keep whole seconds, 100 ms where they keep
// fractions), in the future, or at no time at all (a FAT root) is nullopt, as for what is
// not a folder.  A reading taken after a settled stamp lists what the folder holds as long
// as FolderStamp gives that stamp.
std::optional<std::string> SettledFolderStamp(std::string_view path);
// The rule of SettledFolderStamp: whether a change stamped at `cambio` can no longer be
// followed by one that gets the same stamp, looked at `ora` (both on the real-time clock).
bool ChangeSettled(const struct timespec& cambio, const struct timespec& ora);

// Names (as on disk) of the files / folders in a folder that match the wildcard,
// sorted case-insensitively.  Hidden entries (names starting with ".") are left out.
// A folder that cannot be read lists as empty.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> ListFolders(std::string_view folder);
// The same, telling a folder that cannot be read (missing, not a folder, no permission,
// a read error) from an empty one: nullopt then.
std::optional<std::vector<std::string>> TryListFiles(std::string_view folder,
                                                     std::string_view pattern = "*");
std::optional<std::vector<std::string>> TryListFolders(std::string_view folder);

// What an entry of a folder leads to, its links followed: a regular file, a folder, nothing
// (a link that names nothing), a loop of links (or a chain too long to follow), or anything
// else (a device, a pipe, a socket, an entry the system won't look at).
enum class EntryType { File, Folder, LinkToNothing, LinkLoop, Other };
struct FolderEntry {
  std::string Name;      // as the suite reads it (names.h), kStandIn where it can't
  std::string HostName;  // the host's own bytes
  EntryType Type = EntryType::Other;
  bool Link = false;     // a symbolic link (Type: what it leads to)
};
// Every entry of a folder, whatever it is, hidden ones too, in the order of ListFiles;
// nullopt when the folder can't be read to its end.  For a walk that must tell about every
// entry it does not take.
std::optional<std::vector<FolderEntry>> TryListEntries(std::string_view folder);
// Where a path leads with every link on its way followed, as ToVirtual writes it ("Z:\etc\x");
// nullopt when it leads nowhere.
std::optional<std::string> ResolvedPath(std::string_view path);

// ---- A file as a program read or wrote it ----
// A program that replaces a file it read keeps what it read (the file's state) and, before
// it writes, takes that state again under a FolderLock of the file's folder: equal states
// mean nobody changed the file in between; otherwise it asks before it replaces another's
// work.  Every call here takes the path's last component as spelled: an entry whose name
// differs from it only by case is another file, never taken for it.

// What stands at a path: nothing, a regular file (its size, modification time to the
// nanosecond and a digest of its bytes) or another entry (a folder, a file that can't be
// read...).  Two states of one path are equal only when its bytes and time are.
struct FileState {
  EntryKind Kind = EntryKind::None;
  std::uint64_t Size = 0;
  std::int64_t TimeNs = 0;
  std::uint64_t Digest = 0;
  bool operator==(const FileState&) const = default;
};
FileState StateOfExact(std::string_view path);

// ReadFile of the file `path` spells exactly; `state` receives the state of what was read.
std::optional<std::string> ReadFileExact(std::string_view path, std::size_t maxBytes = SIZE_MAX,
                                         FileState* state = nullptr);

// WriteFileAtomic onto the name `path` spells exactly: a file of that spelling is replaced,
// or made anew when it is gone, and a file whose name differs only by case is left alone.
// `state` receives the state of the file written.
Result WriteFileAtomicExact(std::string_view path, std::string_view bytes, FileState* state = nullptr);

// `path` with its last component spelled as the entry that the case-insensitive look-up
// finds for it ("C:\A\ab.kn3" for "c:\a\AB.KN3" when that is the folder's entry);
// nullopt when the folder holds none.  A host path ("/...", ToHost) comes back with the
// entry's own bytes, which the calls above take as spelled before any UTF-8 twin.
std::optional<std::string> SpelledPath(std::string_view path);

// An exclusive lock, among the suite's programs, on replacing the files of one folder:
// the span of a check that a file is still what was read and its replacement.  Another
// program's lock is waited for up to `waitMs` milliseconds (a holder keeps it for the
// moments of a write).  Held() is false when it could not be taken (the folder can't be
// opened, or the other holder kept it all that time).  Let go when destroyed.
// Busy() tells the other holder's lock from a folder that can't be opened, which Why()
// tells about (NoFolder for one that is not there).
class FolderLock {
 public:
  explicit FolderLock(std::string_view folder, int waitMs = 10000);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  bool Busy() const { return busy_; }
  const Result& Why() const { return why_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
  Result why_;
};

// An exclusive lock, among the suite's programs, on a task that lasts (an edit through a
// copy), held on the file `path` as spelled: the file is made (empty) when missing and
// removed by its holder when it lets go, so give it a hidden name.  Taken at once or not
// at all: Held() is false while another holds it (Busy() then), or when the file can't be
// made (a read-only or full folder: the task's own writes there would fail as well).  The
// kernel lets it go when its holder ends, however it ends.
class FileLock {
 public:
  explicit FileLock(std::string_view path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  bool Busy() const { return busy_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
  std::string host_;
};

// ---- What the installer and the compiler need besides the above ----
// A regular file that may not be written (no write permission bit at all, or none for
// us): the file the atomic write refuses to replace.
bool IsReadOnlyFile(std::string_view path);
// Whether two paths name one existing file (through a link, another spelling, or one
// being the other).
bool SameFile(std::string_view a, std::string_view b);
// Creates a folder with the folders above it that are missing; true when it exists
// afterwards (also when it was there already).
bool MakeFolders(std::string_view path);
// Adds the execute permission wherever the file has the read permission (a desktop
// starts only entries marked executable); false when the file can't be changed.
bool MakeExecutable(std::string_view path);
// Gives a file its owner's write permission where it has none (a copy keeps its source's
// mode, a read-only one too); false when the file can't be changed.
bool MakeWritable(std::string_view path);
// Adds bytes at the end of a file, created when missing (a record that only grows, such
// as the messages of a scripted run).
Result AppendFile(std::string_view path, std::string_view bytes);

// Removes what atomic writes (WriteFileAtomic, CopyFile, ...) into `folder` left when they
// were cut short, the program killed before the rename: the hidden regular files named
// "." + the target's name + "." + six letters or digits, for the target names `whose`
// accepts (as the folder spells them; the cut name for a long one).  Nothing else is touched.  The count removed, or -1
// when the folder can't be read or such a file could not be removed.
int RemoveLeftoverTemporaries(std::string_view folder,
                              const std::function<bool(std::string_view name)>& whose);
// The same for the writes of the one file `path`.
int RemoveLeftoverTemporaries(std::string_view path);

// For tests: called with the host path of the finished temporary file of every atomic
// write (WriteFileAtomic, CopyFile, CopyFileExact) just before it is renamed over the
// target; returning false makes the write fail there (with the errno the hook set, else
// EIO).  An empty function
// resets.
void SetAtomicWriteHook(std::function<bool(const std::filesystem::path& temp)> hook);
// For tests: called with the host path of every folder MakeFolder is about to make; a
// non-zero result is the errno MakeFolder fails with, the folder left unmade.  An empty
// function resets.
void SetMakeFolderHook(std::function<int(const std::filesystem::path& folder)> hook);

}  // namespace plat
