#pragma once
// Names as the host writes them.  Inside the suite every text is Windows-1252; on the host,
// file names and the arguments of a command line are UTF-8, as every Linux tool expects.
// A name is converted only where it meets the host:
//   - a name the suite gives the host (a new file, a rename, a copy) goes out as its UTF-8;
//   - a host name (a folder's entry, a command-line argument) comes in decoded from UTF-8,
//     or, when it is not valid UTF-8, taken as Windows-1252 bytes already: so the suite
//     wrote names until now, and such files are still found by the names they show;
//   - a host name holding a character the code page can't write (a CJK character, or a
//     "\" that a Windows path would split) comes in with kStandIn in place of each such
//     character.  A path holding kStandIn reaches no host file (ToHost refuses it), so such
//     an entry is listed but never taken for another that shows the same;
//   - a path on a command line names the entry of exactly its bytes first (FromCommandLine,
//     paths.h): an older writer's name beside a UTF-8 twin that reads alike is still its own.
// File contents keep their bytes: only names are converted.
#include <string>
#include <string_view>

namespace plat {

// The stand-in: "?" cannot be part of a Windows name, so it never spells a real one.
inline constexpr char kStandIn = '?';

// A host name as the suite reads it (see above).  ASCII without "\" comes back as it is.
std::string FromHostName(std::string_view host);

// A host path or a command-line argument as the suite reads it: each part between "/" or
// "\" read as FromHostName, so that a folder named in UTF-8 and a file named by an older
// writer are both read right.
std::string FromHostText(std::string_view text);

// The host name of a name of the suite: its UTF-8 (ASCII stays as it is).
std::string ToHostName(std::string_view name);

}  // namespace plat
