#pragma once
// Virtual drives: the suite speaks of Windows paths ("C:\brisola\supporto\trameo.dll",
// "a:\"); they are mapped onto host folders only where a file is touched.
//   C:  the folder in TELAIO_DRIVE_C (default $XDG_DATA_HOME/telaio/C, ~/.local/share/telaio/C)
//   A:  the floppy, the folder in TELAIO_DRIVE_A (default .../telaio/A)
//   Z:  the host root
// Any other drive letter is a path that does not exist.  Every component is matched
// case-insensitively against what is on disk, as the suite reads the host's names
// (names.h); a component that does not exist keeps the spelling it is given, written on
// the host in UTF-8.  An entry spelled exactly as given wins; then one spelled exactly as given but for the
// case of its extension (the part after the last "."); otherwise, where several
// entries differ only by case, the byte-wise smallest wins.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Host folder of a drive letter (either case); nullopt for a drive that does not exist.
std::optional<std::filesystem::path> DriveRoot(char letter);

// Maps a virtual path ("C:\x\y", "c:/x/y") or a host path ("/x/y") onto the host.
// A virtual path is the suite's text (Windows-1252, names.h); a host path is the host's own
// text (as the environment, a program's folder or a command line gives it), its names the
// host's bytes: each finds the entry of exactly its bytes, else one that differs from them
// only by case and is written the same way (UTF-8, or an older writer's bytes), else the
// entry its reading as the suite's text finds; a name that finds none keeps its bytes.
// Relative paths are taken relative to the current folder. nullopt for a missing drive,
// for a text holding a NUL byte, which no host name can, and for a component of a virtual
// path holding the stand-in kStandIn (errno EILSEQ then): a name read from the host with a character the
// suite can't write names no file that the suite can tell from another.  The host path
// has the host's own bytes of every entry it passes through.
std::optional<std::filesystem::path> ToHost(std::string_view path);

// A path given on a command line, as the host gives it (its bytes), read into the suite's
// text.  A virtual path ("C:\...") is read as FromHostText reads it.  A host path names the
// entry of exactly its bytes first, and only where there is none the one its reading as
// Windows-1252 text finds; `extension` (".KN3") is what the program adds to the path to
// name its file, matched without regard to case.  The text returned reaches that entry:
//   - "Z:\home\x" for "/home/x", a path relative to the current folder unchanged, read
//     as FromHostText reads it, whenever that reading reaches the entry (always, but for
//     an older writer's name beside its UTF-8 twin), and for a name that is not there;
//   - else the host path with its names as the suite reads them, which ToHost takes as
//     the host's bytes first ("/home/x/\xE8" for the entry of the byte E8 beside "è" in
//     UTF-8; the suite's programs hand such a path on as it is);
//   - else the host's bytes themselves (a name the code page can't write).
std::string FromCommandLine(std::string_view arg, std::string_view extension = {});

// Virtual form of a host path: under C: or A: when it lies there, else "Z:\...", each
// component as a folder listing reads it (names.h).
std::string ToVirtual(const std::filesystem::path& host);

// A program named in the settings ("...\Trameo.exe"): found as given, else the same
// name without ".exe". nullopt when neither exists.
std::optional<std::filesystem::path> FindProgram(std::string_view path);

// Path helpers on virtual texts (backslash separated).
std::string JoinPath(std::string_view folder, std::string_view name);  // one "\" between
std::string FileNamePart(std::string_view path);                       // after the last "\" or "/"
std::string FolderPart(std::string_view path);                         // up to and including it

// Case-insensitive (ASCII and Windows-1252 letters) comparison of two names.
bool SameName(std::string_view a, std::string_view b);
// The order of the listings: by the names' upper case (byte values), names that differ
// only by case by their own bytes.  The same order as comparing UpperCase(a) with
// UpperCase(b), without making either.
bool NameBefore(std::string_view a, std::string_view b);
// Sorts names into NameBefore's order, by a key of each name's first upper-case bytes
// first: a folder of thousands of names sorts without comparing most of them whole.
void SortByName(std::vector<std::string>& names);

// Wildcard match of a file name, "*" and "?", case-insensitive ("*.KN3").
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace plat
