#include "platform/names.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host.h"
#include "platform/text.h"

namespace plat {

bool detail::IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int extra;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

namespace {

// Whether any byte is above 0x7F, eight bytes at a time: a folder of thousands of ASCII
// names is read at the speed of the listing itself.
bool AnyHigh(std::string_view s) {
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    if (w & 0x8080808080808080ull) return true;
  }
  for (; i < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) & 0x80) return true;
  return false;
}

// One part of a host name without separators, as the suite reads it.
std::string FromHostPart(std::string_view host) {
  if (!AnyHigh(host)) return std::string(host);
  return detail::IsUtf8(host) ? Utf8ToCp1252(host) : std::string(host);
}

}  // namespace

std::string FromHostName(std::string_view host) {
  std::string out = FromHostPart(host);
  std::replace(out.begin(), out.end(), '\\', kStandIn);
  return out;
}

std::string FromHostText(std::string_view text) {
  if (!AnyHigh(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i <= text.size()) {
    const std::size_t sep = text.find_first_of("/\\", i);
    const std::size_t end = sep == std::string_view::npos ? text.size() : sep;
    out += FromHostPart(text.substr(i, end - i));
    if (sep == std::string_view::npos) break;
    out += text[sep];
    i = sep + 1;
  }
  return out;
}

std::string ToHostName(std::string_view name) {
  return AnyHigh(name) ? Cp1252ToUtf8(name) : std::string(name);
}

bool detail::NeedsConverting(std::string_view host) {
  return AnyHigh(host) || host.find('\\') != std::string_view::npos;
}

std::string_view detail::InsideName(const std::string& dir, std::string_view host, std::string& buf) {
  if (!NeedsConverting(host)) return host;
  buf = FromHostName(host);
  if (!IsUtf8(host) && buf.find(kStandIn) == std::string::npos) {
    // By an older writer: the UTF-8 of the same name, when the folder holds it too, is
    // what the name finds.
    std::string twin = dir;
    if (twin.empty() || twin.back() != '/') twin += '/';
    twin += ToHostName(buf);
    struct stat st;
    if (::lstat(twin.c_str(), &st) == 0) {
      for (char& c : buf)
        if (static_cast<unsigned char>(c) & 0x80) c = kStandIn;
    }
  }
  return buf;
}

std::optional<std::string> detail::ExactEntry(const std::string& dir, std::string_view name) {
  std::string base = dir;
  if (base.empty() || base.back() != '/') base += '/';
  struct stat st;
  std::string host = ToHostName(name);
  if (::lstat((base + host).c_str(), &st) == 0) return host;
  if (AnyHigh(name) && !IsUtf8(name) && ::lstat((base + std::string(name)).c_str(), &st) == 0)
    return std::string(name);
  return std::nullopt;
}

std::string detail::HostSpelling(const std::string& dir, std::string_view name, bool hostText) {
  if (hostText) {
    // The host's bytes: the entry spelled with exactly them, else the UTF-8 of the name
    // as the suite reads it, else (a new entry) the bytes as given.
    const std::string bytes(name);
    std::string p = dir;
    if (p.empty() || p.back() != '/') p += '/';
    struct stat st;
    if (::lstat((p + bytes).c_str(), &st) == 0) return bytes;
    return ExactEntry(dir, FromHostName(bytes)).value_or(bytes);
  }
  return ExactEntry(dir, name).value_or(ToHostName(name));
}

}  // namespace plat
