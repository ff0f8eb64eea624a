/*
 * Converts text between the single-byte code page and UTF-8, splits and joins lines, changes case
 * and trims within that code page, and makes short printable excerpts. kHigh is the one table
 * shared by decoding, encoding and the excerpt's control check.
 */
#include "platform/text.h"

#include <array>

namespace plat {
namespace {

// Code points of the bytes 0x80..0x9F.  The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so every byte
// survives a round trip through Unicode.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Encodes one code point in one to four bytes, by range. For example, 0xE8 becomes 0xC3 (0xC0 | 3)
// and 0xA8 (0x80 | 0x28).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t c) {
  // Bytes below 0x80 and from 0xA0 to 0xFF equal their code points. Only 0x80..0x9F need the
  // table, where a C1 control such as U+0081 finds its own byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[static_cast<std::size_t>(i)] == c) return 0x80 + i;
  return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD for a malformed one.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  // The caller must keep i below s.size().
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra;
  char32_t c;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    // A continuation byte in lead position, or a lead of 0xF8 and above, costs one byte and one
    // replacement.
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFD;
    const auto b = static_cast<unsigned char>(s[i]);
    // The offending byte is not consumed, so the next call starts a new sequence at it.
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (b & 0x3F);
    ++i;
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // This rejects overlong forms, surrogates and values past U+10FFFF. For example, C0 80 decodes
  // to 0, which is below kMin[1] = 0x80, so it yields U+FFFD.
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

unsigned char Upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  // Lowercase Latin letters from 0xE0 to 0xFE shift down by 0x20, except the division sign at
  // 0xF7. ÿ has no partner there, so it goes to 0x9F. ß (0xDF) stays as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  // This mirrors Upper: 0xC0..0xDE shift up by 0x20, except the multiplication sign at 0xD7.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80u];
  return byte;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Room for a quarter of the bytes to grow to two or three bytes each.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int b = UnicodeToCp1252(DecodeUtf8(utf8, i));
    // Each malformed sequence, or each code point the code page lacks, becomes a single '?'.
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    std::size_t end = lf;
    // Only a CR right before an LF is dropped. A final piece with no LF keeps a trailing CR, and
    // "a\n" gives just ["a"].
    if (end > start && text[end - 1] == '\r') --end;
    lines.emplace_back(text.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::size_t n = 0;
  // Every line gets CRLF, the last one too. So SplitLines("a\r\nb") rejoined gives "a\r\nb\r\n".
  for (const auto& l : lines) n += l.size() + 2;
  std::string out;
  out.reserve(n);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

char UpperChar(char c) { return static_cast<char>(Upper(static_cast<unsigned char>(c))); }

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(std::string_view s, std::string_view set) { return TrimRight(TrimLeft(s, set), set); }

std::string TrimLeft(std::string_view s, std::string_view set) {
  const std::size_t a = s.find_first_not_of(set);
  // A string made only of characters in set trims to empty.
  return a == std::string_view::npos ? std::string() : std::string(s.substr(a));
}

std::string TrimRight(std::string_view s, std::string_view set) {
  const std::size_t b = s.find_last_not_of(set);
  return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

std::string PrintableExcerpt(std::string_view s, std::size_t max) {
  std::string out;
  for (std::size_t i = 0; i < s.size() && i < max; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The five undefined bytes are exactly those that kHigh maps to themselves.
    const bool controllo = b < 32 || b == 127 || (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] == b);
    out += controllo ? '?' : static_cast<char>(b);
  }
  // The marker comes after the first max bytes, so the result can run three bytes past max.
  if (s.size() > max) out += "...";
  return out;
}

}  // namespace plat
