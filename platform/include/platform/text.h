#pragma once
// 8-bit text in Windows-1252 with CR LF line ends; converted only for display.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

std::string Cp1252ToUtf8(std::string_view bytes);   // every byte maps to one code point
std::string Utf8ToCp1252(std::string_view utf8);    // characters outside the page become '?'
char32_t Cp1252ToUnicode(unsigned char byte);

// Splits at CR LF (a lone LF also ends a line); the last line without an end is kept.
std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLinesCrLf(const std::vector<std::string>& lines);  // each line ends with CR LF

// Upper / lower case of Windows-1252 text (ASCII and the accented letters).
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
char UpperChar(char c);  // one byte of UpperCase

// Blanks and tabs, or the characters of `set`, removed on both sides / on the left / on
// the right.  Fixed-column fields filled with blanks are trimmed with the set " ".
std::string Trim(std::string_view s, std::string_view set = " \t");
std::string TrimLeft(std::string_view s, std::string_view set = " \t");
std::string TrimRight(std::string_view s, std::string_view set = " \t");

// A short printable excerpt of 8-bit text for a message: at most `max` characters, each
// control character (and each byte the code page leaves undefined) shown as "?", and
// "..." after the excerpt when the text was longer.
std::string PrintableExcerpt(std::string_view s, std::size_t max);

}  // namespace plat
