#include "platform/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host.h"
#include "platform/names.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace plat {
namespace {

bool IsSep(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' &&
         ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

fs::path DataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : "/";
  }
  return fs::path(home) / ".local" / "share";
}

fs::path DriveFromEnv(const char* var, const char* name) {
  const char* v = std::getenv(var);
  fs::path p = (v && *v) ? fs::path(v) : DataHome() / "telaio" / name;
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  abs = abs.lexically_normal();
  // "/x/y/" normalises with an empty last element; drop it.
  if (!abs.has_filename() && abs.has_relative_path()) abs = abs.parent_path();
  return abs;
}

// The entry of host folder `dir` whose name, as the suite reads it, equals `name` without
// regard to case: one spelled as given up to the extension first, then the byte-wise
// smallest.  With `writtenAs` (a host name) only the entries written as it is count (both
// UTF-8, or both an older writer's bytes), each read by itself, whatever twin it has.
std::optional<std::string> BestEntry(const std::string& dir, const std::string& name, const std::string* writtenAs) {
  DIR* d = opendir(dir.c_str());
  if (!d) return std::nullopt;
  // A name given without its extension's own spelling ("Teloriga" + ".KN3") finds the entry
  // spelled as given up to the extension ("Teloriga.kn3") before any other ("TELORIGA.KN3").
  const std::size_t punto = name.rfind('.');
  const std::string_view base = std::string_view(name).substr(0, punto == std::string::npos ? 0 : punto);
  const bool utf8 = writtenAs && detail::IsUtf8(*writtenAs);
  std::optional<std::string> best;
  bool bestBase = false;
  std::string bestHost, buf;  // the host name of the best entry; `n` and `best` as the suite reads them
  while (const dirent* e = readdir(d)) {
    std::string_view n;
    if (writtenAs) {
      if (detail::IsUtf8(e->d_name) != utf8) continue;
      buf = FromHostName(e->d_name);
      n = buf;
    } else {
      n = detail::InsideName(dir, e->d_name, buf);
    }
    if (n == "." || n == "..") continue;
    if (!SameName(n, name)) continue;
    const bool nBase = !base.empty() && n.substr(0, base.size()) == base;
    if (!best || nBase > bestBase || (nBase == bestBase && n < *best)) {
      best = std::string(n);
      bestBase = nBase;
      bestHost = e->d_name;
    }
  }
  closedir(d);
  if (!best) return std::nullopt;
  return bestHost;
}

}  // namespace

std::optional<std::string> detail::FindEntry(const std::string& dir, const std::string& name) {
  if (auto exact = ExactEntry(dir, name)) return exact;
  return BestEntry(dir, name, nullptr);
}

bool detail::IsHostText(std::string_view path) { return !path.empty() && path[0] == '/'; }

std::optional<std::string> detail::HostEntry(const std::string& dir, const std::string& host) {
  std::string p = dir;
  if (p.empty() || p.back() != '/') p += '/';
  p += host;
  struct stat st;
  if (lstat(p.c_str(), &st) == 0) return host;
  const std::string name = FromHostName(host);
  if (name.find(kStandIn) != std::string::npos) return std::nullopt;
  if (auto same = BestEntry(dir, name, &host)) return same;
  return FindEntry(dir, name);
}

namespace {

std::vector<std::string> SplitComponents(std::string_view p) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < p.size()) {
    while (i < p.size() && IsSep(p[i])) ++i;
    std::size_t j = i;
    while (j < p.size() && !IsSep(p[j])) ++j;
    if (j > i) out.emplace_back(p.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string WithBackslashes(std::string s) {
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

// The components of `rest`, a host path below host folder `base`, as the suite reads
// them, joined by "\".
std::string InsidePath(std::string base, std::string_view rest) {
  if (!detail::NeedsConverting(rest)) return WithBackslashes(std::string(rest));
  std::string out, buf;
  for (const std::string& c : SplitComponents(rest)) {
    if (!out.empty()) out += '\\';
    out += detail::InsideName(base, c, buf);
    if (base.empty() || base.back() != '/') base += '/';
    base += c;
  }
  return out;
}

}  // namespace

std::optional<fs::path> DriveRoot(char letter) {
  switch (letter) {
    case 'C':
    case 'c':
      return DriveFromEnv("TELAIO_DRIVE_C", "C");
    case 'A':
    case 'a':
      return DriveFromEnv("TELAIO_DRIVE_A", "A");
    case 'Z':
    case 'z':
      return fs::path("/");
    default:
      return std::nullopt;
  }
}

std::optional<fs::path> ToHost(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;  // no host name has one
  std::string root;                 // host folder that ".." never leaves
  std::vector<std::string> parts;   // components below root, already resolved
  std::string_view rest = path;
  // A path that starts with "/" is the host's own text (from the environment, a desktop's
  // settings, a program's folder, a command line): its names are taken as the host's bytes.
  const bool hostText = detail::IsHostText(path);
  if (HasDrive(path)) {
    auto r = DriveRoot(path[0]);
    if (!r) return std::nullopt;
    root = r->string();
    rest = path.substr(2);
  } else if (!path.empty() && IsSep(path[0])) {
    root = "/";
  } else {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) return std::nullopt;
    root = "/";
    // The current folder is taken as it is; ".." may climb out of it.
    for (auto& c : SplitComponents(cwd.string())) parts.push_back(std::move(c));
  }

  auto current = [&] {
    std::string s = root;
    for (const auto& p : parts) {
      if (s.empty() || s.back() != '/') s += '/';
      s += p;
    }
    return s;
  };

  bool onDisk = true;  // the folder built so far exists, so its entries can be matched
  std::string cur = current();
  for (auto& c : SplitComponents(rest)) {
    if (c == ".") continue;
    if (!hostText && c.find(kStandIn) != std::string::npos) {
      // A stand-in for a character the host name has and the suite can't write: the name
      // is no file's, and taking one that reads alike would be taking another file.
      errno = EILSEQ;
      return std::nullopt;
    }
    if (c == "..") {
      if (!parts.empty()) parts.pop_back();
      cur = current();
      struct stat st;
      onDisk = stat(cur.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
      continue;
    }
    std::optional<std::string> found;
    if (onDisk) found = hostText ? detail::HostEntry(cur, c) : detail::FindEntry(cur, c);
    if (found) {
      parts.push_back(std::move(*found));
    } else {
      parts.push_back(hostText ? c : ToHostName(c));  // a new name of the suite is written in UTF-8
      onDisk = false;
    }
    if (cur.empty() || cur.back() != '/') cur += '/';
    cur += parts.back();
  }
  return fs::path(cur);
}

std::string FromCommandLine(std::string_view arg, std::string_view extension) {
  // A virtual path, or one from the root of the current drive, is the suite's text.
  const std::string text = FromHostText(arg);
  if (arg.empty() || HasDrive(arg) || arg[0] == '\\') return text;
  // A host path, or one relative to the current folder: the suite's reading of it as every
  // other path is read (the UTF-8 spelling of a name first), "Z:\..." for a whole one.
  const bool relative = arg[0] != '/';
  const std::string read = relative ? text : "Z:" + WithBackslashes(text);
  std::string host(arg);
  if (relative) {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec) return read;
    host = cwd.string() + "/" + host;
  }
  // The entry of exactly the host's bytes (the extension's case aside), else the one the
  // suite's reading finds: where none is there, the name is a new one and is read.
  const std::optional<fs::path> entry = ToHost(host + std::string(extension));
  struct stat st;
  if (!entry || lstat(entry->c_str(), &st) != 0) return read;
  // The first text that reaches that very entry: the reading; else the host path with its
  // names as the suite reads them (a host path finds the entry of a name's own bytes before
  // its UTF-8 twin); else the host's bytes themselves.
  for (const std::string& t : {read, FromHostText(host), host}) {
    const std::optional<fs::path> reached = ToHost(t + std::string(extension));
    if (reached && *reached == *entry) return t;
  }
  return read;
}

std::string ToVirtual(const fs::path& host) {
  std::error_code ec;
  fs::path abs = fs::absolute(host, ec);
  if (ec) abs = host;
  abs = abs.lexically_normal();
  if (!abs.has_filename() && abs.has_relative_path()) abs = abs.parent_path();
  const std::string a = abs.string();

  std::string bestDrive;
  std::string bestRest;
  std::size_t bestLen = 0;
  for (char d : {'C', 'A'}) {
    const std::string r = DriveRoot(d)->string();
    if (r == "/" || r.size() <= bestLen) continue;
    if (a == r) {
      bestDrive = std::string(1, d) + ":";
      bestRest.clear();
      bestLen = r.size();
    } else if (a.size() > r.size() && a.compare(0, r.size(), r) == 0 && a[r.size()] == '/') {
      bestDrive = std::string(1, d) + ":";
      bestRest = a.substr(r.size() + 1);
      bestLen = r.size();
    }
  }
  if (!bestDrive.empty()) return bestDrive + "\\" + InsidePath(a.substr(0, bestLen), bestRest);
  return "Z:\\" + InsidePath("/", std::string_view(a).substr(1));
}

std::optional<fs::path> FindProgram(std::string_view path) {
  std::vector<fs::path> candidates;
  if (auto h = ToHost(path)) candidates.push_back(*h);
  const std::string name = FileNamePart(path);
  if (name.size() > 4 && SameName(std::string_view(name).substr(name.size() - 4), ".exe")) {
    if (auto h = ToHost(path.substr(0, path.size() - 4))) candidates.push_back(*h);
  }
  // An executable file first; a plain file found as named comes next.
  for (const auto& c : candidates) {
    struct stat st;
    if (stat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(c.c_str(), X_OK) == 0)
      return c;
  }
  for (const auto& c : candidates) {
    struct stat st;
    if (stat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return c;
  }
  return std::nullopt;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  while (!name.empty() && IsSep(name.front())) name.remove_prefix(1);
  if (folder.empty()) return std::string(name);
  while (!folder.empty() && IsSep(folder.back())) folder.remove_suffix(1);
  std::string out(folder);
  out += '\\';
  out += name;
  return out;
}

std::string FileNamePart(std::string_view path) {
  std::size_t start = HasDrive(path) ? 2 : 0;
  for (std::size_t i = path.size(); i > start; --i)
    if (IsSep(path[i - 1])) return std::string(path.substr(i));
  return std::string(path.substr(start));
}

std::string FolderPart(std::string_view path) {
  std::size_t start = HasDrive(path) ? 2 : 0;
  for (std::size_t i = path.size(); i > start; --i)
    if (IsSep(path[i - 1])) return std::string(path.substr(0, i));
  return std::string(path.substr(0, start));
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

namespace {

// The upper case of every byte, looked up: a sort of thousands of names compares often.
const std::array<unsigned char, 256>& Maiuscole() {
  static const auto maiuscole = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(UpperChar(static_cast<char>(c)));
    return t;
  }();
  return maiuscole;
}

}  // namespace

bool NameBefore(std::string_view a, std::string_view b) {
  const auto& maiuscole = Maiuscole();
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const unsigned char ua = maiuscole[static_cast<unsigned char>(a[i])];
    const unsigned char ub = maiuscole[static_cast<unsigned char>(b[i])];
    if (ua != ub) return ua < ub;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

void SortByName(std::vector<std::string>& names) {
  // The first 16 bytes of a name's upper case, as two numbers that compare as the bytes do;
  // a shorter name is padded with 0, which no name holds, so it sorts before the longer
  // names it begins.  Names whose keys are equal are compared whole.
  struct Chiave {
    std::uint64_t alta, bassa;
    std::uint32_t indice;
  };
  const auto& maiuscole = Maiuscole();
  std::vector<Chiave> chiavi(names.size());
  const auto numero = [](const unsigned char* b) {
    std::uint64_t v = 0;
    for (int j = 0; j < 8; ++j) v = (v << 8) | b[j];
    return v;
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    unsigned char b[16] = {};
    const std::string& n = names[i];
    const std::size_t quanti = std::min<std::size_t>(n.size(), 16);
    for (std::size_t j = 0; j < quanti; ++j) b[j] = maiuscole[static_cast<unsigned char>(n[j])];
    chiavi[i] = {numero(b), numero(b + 8), static_cast<std::uint32_t>(i)};
  }
  std::sort(chiavi.begin(), chiavi.end(), [&names](const Chiave& a, const Chiave& b) {
    if (a.alta != b.alta) return a.alta < b.alta;
    if (a.bassa != b.bassa) return a.bassa < b.bassa;
    return NameBefore(names[a.indice], names[b.indice]);
  });
  std::vector<std::string> ordinati;
  ordinati.reserve(names.size());
  for (const Chiave& c : chiavi) ordinati.push_back(std::move(names[c.indice]));
  names.swap(ordinati);
}

namespace {

bool MatchFrom(std::string_view p, std::string_view n) {
  const auto& maiuscole = Maiuscole();
  const auto uguali = [&maiuscole](char a, char b) {
    return maiuscole[static_cast<unsigned char>(a)] == maiuscole[static_cast<unsigned char>(b)];
  };
  const auto ugualiTesti = [&uguali](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), uguali);
  };
  // The listings' patterns ("*.KN3", "AB*.KN3"): one "*" between two plain texts, which
  // begin and end the name.
  const std::size_t stella = p.find('*');
  if (stella != std::string_view::npos && p.find_first_of("*?", stella + 1) == std::string_view::npos &&
      p.substr(0, stella).find('?') == std::string_view::npos) {
    const std::string_view inizio = p.substr(0, stella), fine = p.substr(stella + 1);
    return n.size() >= inizio.size() + fine.size() && ugualiTesti(inizio, n.substr(0, inizio.size())) &&
           ugualiTesti(fine, n.substr(n.size() - fine.size()));
  }
  // Iterative match with backtracking to the last "*".
  std::size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == '*') {
      starP = pi++;
      starN = ni;
    } else if (pi < p.size() && (p[pi] == '?' || uguali(p[pi], n[ni]))) {
      ++pi;
      ++ni;
    } else if (starP != std::string_view::npos) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (MatchFrom(pattern, name)) return true;
  // As on Windows, "x.*" also matches a name without an extension ("*.*" matches all).
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return MatchFrom(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

}  // namespace plat
