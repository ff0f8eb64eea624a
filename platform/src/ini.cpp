#include "platform/ini.h"

#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace plat {
namespace {

// Settings files are small; anything larger is not one.
constexpr std::size_t kMaxIniBytes = 16u << 20;

struct Line {
  std::size_t start = 0;  // first byte
  std::size_t end = 0;    // end of the text, before CR LF / LF
  std::size_t next = 0;   // first byte of the next line
};

std::vector<Line> Lines(std::string_view text) {
  std::vector<Line> out;
  std::size_t start = 0;
  // A line ends at CR LF, at a lone LF or at a lone CR, as the private-profile calls read it.
  while (start < text.size()) {
    const std::size_t brk = text.find_first_of("\r\n", start);
    Line l;
    l.start = start;
    if (brk == std::string_view::npos) {
      l.end = l.next = text.size();
    } else {
      l.end = brk;
      l.next = (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? brk + 2 : brk + 1;
    }
    out.push_back(l);
    start = l.next;
  }
  return out;
}

// Section name of a header line ("[name]"), nullopt for another line.
std::optional<std::string> SectionName(std::string_view line) {
  const std::string t = Trim(line);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  return Trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// Key and value of a line inside a section; nullopt for blank and comment lines and for a
// line without "=", which the private-profile calls do not take as a key.
struct Entry {
  std::string key;
  std::string value;
};
std::optional<Entry> KeyLine(std::string_view line) {
  const std::string t = Trim(line);
  if (t.empty() || t[0] == ';') return std::nullopt;
  const std::size_t eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Entry{Trim(std::string_view(t).substr(0, eq)), Trim(std::string_view(t).substr(eq + 1))};
}

std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::string Cut(std::string s, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  if (s.size() > bufferSize - 1) s.resize(bufferSize - 1);
  return s;
}

struct Located {
  std::optional<std::size_t> header;  // line index of the first matching section header
  std::optional<std::size_t> key;     // line index of the first matching key in it
  std::optional<std::size_t> lastKey; // line index of the section's last key line
};

Located Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
               std::string_view key) {
  Located at;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view l = text.substr(lines[i].start, lines[i].end - lines[i].start);
    if (auto name = SectionName(l)) {
      if (at.header) return at;
      if (SameName(*name, section)) at.header = i;
      continue;
    }
    if (!at.header) continue;
    if (auto e = KeyLine(l)) {
      at.lastKey = i;
      if (!at.key && SameName(e->key, key)) at.key = i;
    }
  }
  return at;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultText, std::string_view file,
                             std::size_t bufferSize) {
  // As Windows does, the default loses its trailing blanks.
  std::string def = Cut(TrimRight(defaultText), bufferSize);

  const auto text = ReadFile(file, kMaxIniBytes);
  if (!text) return def;
  const auto lines = Lines(*text);
  // The names asked for count without blanks around them.
  const Located at = Locate(*text, lines, Trim(section), Trim(key));
  if (!at.key) return def;
  const Line& l = lines[*at.key];
  const auto e = KeyLine(std::string_view(*text).substr(l.start, l.end - l.start));
  return Cut(Unquote(e->value), bufferSize);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file) {
  // Names and values that would break the file's lines are refused.
  const std::string k = Trim(key);
  const std::string s = Trim(section);
  if (k.empty() || s.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
      k.find('=') != std::string::npos || k[0] == '[' || k[0] == ';' ||
      s.find(']') != std::string::npos)
    return false;

  std::string text;
  if (auto existing = ReadFile(file, kMaxIniBytes)) {
    text = std::move(*existing);
  } else if (FileExists(file) || FolderExists(file)) {
    return false;  // there but unreadable or too large: leave it alone
  }

  const auto lines = Lines(text);
  const Located at = Locate(text, lines, s, k);
  if (at.key) {
    // Keep the key's spelling in the file; replace the line's text, not its end.
    const Line& l = lines[*at.key];
    const auto e = KeyLine(std::string_view(text).substr(l.start, l.end - l.start));
    text.replace(l.start, l.end - l.start, e->key + "=" + std::string(value));
  } else if (at.header) {
    const Line& after = lines[at.lastKey.value_or(*at.header)];
    std::string insert;
    if (after.next == after.end) insert = "\r\n";  // the last line of the file had no end
    insert += k + "=" + std::string(value) + "\r\n";
    text.insert(after.next, insert);
  } else {
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    text += "[" + s + "]\r\n" + k + "=" + std::string(value) + "\r\n";
  }
  return WriteFileAtomic(file, text);
}

}  // namespace plat
