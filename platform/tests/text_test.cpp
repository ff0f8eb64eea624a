/*
 * Tests the single-byte text helpers: conversion between that code page and UTF-8, line splitting
 * and joining, letter case and trimming. The conversions must be lossless both ways, so each of
 * the 256 bytes maps to its own code point and back. Bytes or sequences with no counterpart become
 * '?'.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <set>

TEST(PlatText, EveryByteRoundTripsThroughUnicode) {
  std::string all;
  // Every byte value 0..255 once, so the round trip below covers the whole page.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = plat::Cp1252ToUtf8(all);
  EXPECT_EQ(plat::Utf8ToCp1252(utf8), all);
  // Every byte is its own code point: 256 of them, and no two the same.
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) seen.insert(plat::Cp1252ToUnicode(static_cast<unsigned char>(b)));
  EXPECT_EQ(seen.size(), 256u);
}

TEST(PlatText, CodePageTable) {
  struct Case {
    unsigned char byte;
    char32_t code;
  };
  // The undefined positions 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the code point of the same
  // number, which keeps all 256 images distinct.
  const Case cases[] = {{0x41, U'A'},    {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D},
                        {0x8F, 0x008F},  {0x90, 0x0090}, {0x9D, 0x009D}, {0x92, 0x2019},
                        {0x9F, 0x0178},  {0xA0, 0x00A0}, {0xE0, 0x00E0}, {0xFF, 0x00FF}};
  for (const auto& k : cases) EXPECT_EQ(plat::Cp1252ToUnicode(k.byte), k.code) << int(k.byte);
  EXPECT_EQ(plat::Cp1252ToUtf8("\x80 \xE8"), "\xE2\x82\xAC \xC3\xA8");  // "€ è"
  // Outside the page, and broken UTF-8, become '?'.
  EXPECT_EQ(plat::Utf8ToCp1252("\xE4\xB8\xAD" "a" "\xC3"), "?a?");
  EXPECT_EQ(plat::Utf8ToCp1252("\xC0\x80"), "?");  // over-long NUL
  EXPECT_EQ(plat::Utf8ToCp1252("\xC2\x80"), "?");  // U+0080 has no byte: 0x80 is the euro
}

TEST(PlatText, LinesSplitAtCrLfAndJoinWithCrLf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(plat::SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(plat::SplitLines("a\nb"), (V{"a", "b"}));
  // A lone CR stays inside its line, an empty line between two CR LF pairs is kept, and a final
  // line break adds no empty line.
  EXPECT_EQ(plat::SplitLines("a\r\n\r\nb\rc"), (V{"a", "", "b\rc"}));
  EXPECT_EQ(plat::SplitLines(""), V{});
  // The explicit length 5 keeps the NUL in the view, and SplitLines must keep it in the line too.
  EXPECT_EQ(plat::SplitLines(std::string_view("x\0y\r\n", 5)), V{std::string("x\0y", 3)});
  // Every line, the last included, gets its own CR LF, so no lines give an empty string.
  EXPECT_EQ(plat::JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(plat::JoinLinesCrLf({}), "");
}

TEST(PlatText, CaseOfAccentedLetters) {
  // The last three bytes of the group have no case partner here and come back unchanged.
  EXPECT_EQ(plat::UpperCase("abc \xE0\xE8\xEC\xF2\xF9 \x9A\x9C\x9E\xFF \xDF\xF7\xB5"),
            "ABC \xC0\xC8\xCC\xD2\xD9 \x8A\x8C\x8E\x9F \xDF\xF7\xB5");
  EXPECT_EQ(plat::LowerCase("ABC \xC0\xC8\xCC\xD2\xD9 \x8A\x8C\x8E\x9F \xD7"),
            "abc \xE0\xE8\xEC\xF2\xF9 \x9A\x9C\x9E\xFF \xD7");
  EXPECT_EQ(plat::UpperChar('z'), 'Z');
}

TEST(PlatText, TrimRemovesBlanksAndTabs) {
  EXPECT_EQ(plat::Trim("  a b\t "), "a b");
  EXPECT_EQ(plat::Trim(" \t "), "");
  EXPECT_EQ(plat::Trim(""), "");
}

// A fixed-column field is trimmed of blanks only: a tab inside the field is its content.
TEST(PlatText, TrimWithASetOfCharacters) {
  struct Caso {
    const char* testo;
    const char* set;
    const char* entrambi;
    const char* sinistra;
    const char* destra;
  };
  // The set is matched byte for byte, case included ("x" leaves "X"), and a text made only of set
  // characters trims to empty.
  for (const Caso& c : {Caso{" \ta b\t ", " ", "\ta b\t", "\ta b\t ", " \ta b\t"},
                        Caso{"--ab-c---", "-", "ab-c", "ab-c---", "--ab-c"},
                        Caso{"----", "-", "", "", ""},
                        Caso{"Xab", "x", "Xab", "Xab", "Xab"},
                        Caso{"  a b\t ", " \t", "a b", "a b\t ", "  a b"},
                        Caso{"", " ", "", "", ""}}) {
    EXPECT_EQ(plat::Trim(c.testo, c.set), c.entrambi) << c.testo;
    EXPECT_EQ(plat::TrimLeft(c.testo, c.set), c.sinistra) << c.testo;
    EXPECT_EQ(plat::TrimRight(c.testo, c.set), c.destra) << c.testo;
  }
  EXPECT_EQ(plat::TrimLeft(" \t x\t"), "x\t");
  EXPECT_EQ(plat::TrimRight(" x \t"), " x");
}
