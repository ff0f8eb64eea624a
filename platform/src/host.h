#pragma once
// Helpers shared by the platform sources (not part of the public interface).
#include <optional>
#include <string>
#include <string_view>

namespace plat::detail {

// The entry of host folder `dir` that `name` (a name of the suite) stands for: the exact
// spelling when it exists (ExactEntry), else the byte-wise smallest entry whose name, as
// the suite reads it, equals `name` without regard to case, one spelled as given up to the extension before any
// other.  The host name of the entry.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& name);

// The host name under which host folder `dir` holds `name` spelled exactly: its UTF-8,
// else the same bytes written by an older writer (only where they are not UTF-8, which
// would read as another name).
std::optional<std::string> ExactEntry(const std::string& dir, std::string_view name);

// The host name that `name`, a name of the suite, has in host folder `dir`: the entry
// spelled exactly so when there is one (ExactEntry), else its UTF-8 (a new entry's name).
// With `hostText`, `name` is a name of a host path (IsHostText): the entry of exactly its
// bytes first, then ExactEntry of the name as the suite reads it, else the bytes.
std::string HostSpelling(const std::string& dir, std::string_view name, bool hostText = false);

// Whether a path is the host's own text ("/..."), whose names are the host's bytes (ToHost).
bool IsHostText(std::string_view path);

// The entry of host folder `dir` that the name `host` of a host path stands for: the
// entry of exactly those bytes; else one that differs from them only by case and is
// written the same way (UTF-8, or an older writer's bytes); else the entry FindEntry finds
// for the name as the suite reads it (unless that reading has a stand-in, which would find
// another entry that reads alike).
std::optional<std::string> HostEntry(const std::string& dir, const std::string& host);

// Whether the bytes are UTF-8 as the standard has it: no over-long form, no surrogate,
// nothing above U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view s);

// Whether a host name needs converting to be read inside: a byte above 0x7F or a "\".
bool NeedsConverting(std::string_view host);

// The name an entry `host` of host folder `dir` has inside the suite: `host` itself when
// it needs no converting (no copy made), else FromHostName written into `buf`.  An entry
// by an older writer whose name has a UTF-8 twin in the folder (the two read alike, and
// the name finds the twin) has kStandIn in place of each byte above 0x7F.
std::string_view InsideName(const std::string& dir, std::string_view host, std::string& buf);

}  // namespace plat::detail
