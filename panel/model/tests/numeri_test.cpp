/*
 * Checks the number helpers against tables of cases. LeggiNumero parses field text that uses a
 * comma as the decimal sign, FormattaNumero formats and ArrotondaPari rounds, and AghiInCm and
 * RanghiInCm convert needles and courses to centimetres using a density given as text. Each table
 * row pairs an input with its expected value, and the input is streamed into the failure message
 * so a failing case names itself.
 */
#include <gtest/gtest.h>

#include "model/numeri.h"

namespace {

TEST(ModelloLeggiNumero, TestiDeiCampi) {
  struct Caso {
    const char* testo;
    double valore;
  } casi[] = {
      {"12,5", 12.5},   {" 7 ", 7},       {"1,2,3", 1.2},  {"-0,5", -0.5},   {",5", 0},
      {"3,0 cm", 3},    {"abc", 0},       {"", 0},         {"   ", 0},       {"1 2", 12},
      {"- 5", -5},      {"+4,25", 4.25},  {"-,5", -0.5},   {"1e3", 1},       {"2E2", 2},
      {"1.5", 1.5},     {"0012", 12},     {"-", 0},        {"12,", 12},      {"7x8", 7},
      {"--3", 0},       {"&H10", 0},      {"3,5,", 3.5},
  };
  // Per the table, parsing stops at the first character that can't continue the number, so "1e3"
  // gives 1 and "7x8" gives 7. Blanks are skipped even between digits ("1 2" gives 12, "- 5" gives
  // -5), a point is taken as well as a comma, and "--3" or "&H10" give 0.
  for (const auto& c : casi) EXPECT_DOUBLE_EQ(model::LeggiNumero(c.testo), c.valore) << c.testo;
}

TEST(ModelloFormattaNumero, DueDecimaliConLaVirgola) {
  struct Caso {
    double valore;
    int decimali;
    const char* testo;
  } casi[] = {
      {0.5, 2, "0,50"},       {-0.25, 2, "-0,25"},   {1234.5, 2, "1234,50"}, {-0.5, 2, "-0,50"},
      {0, 2, "0,00"},         {0.125, 2, "0,13"},    {-0.125, 2, "-0,13"},   {1.005, 2, "1,01"},
      {2.675, 2, "2,68"},     {0.004, 2, "0,00"},    {-0.004, 2, "0,00"},    {9.995, 2, "10,00"},
      {-9.995, 2, "-10,00"},  {2.5, 0, "3"},         {-2.5, 0, "-3"},        {12.34, 1, "12,3"},
      {1e6, 2, "1000000,00"}, {0.1 + 0.2, 2, "0,30"}, {7, -1, "7"},
  };
  // Halves go away from zero: 0.125 gives "0,13", -0.125 gives "-0,13", and 1.005 gives "1,01"
  // although its binary value lies just below. A result that rounds to zero loses its sign (-0.004
  // gives "0,00"), and a negative count of decimals acts as zero.
  for (const auto& c : casi) EXPECT_EQ(model::FormattaNumero(c.valore, c.decimali), c.testo) << c.valore;
}

TEST(ModelloArrotondaPari, MetaAlPari) {
  struct Caso {
    double valore;
    int32_t intero;
  } casi[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2},
              {2.51, 3}, {-0.4, 0}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
  // Exact halves go to the even integer (2.5 to 2, 3.5 to 4), and values outside the int32 range
  // are clamped to its limits.
  for (const auto& c : casi) EXPECT_EQ(model::ArrotondaPari(c.valore), c.intero) << c.valore;
}

TEST(ModelloCentimetriDaAghiERanghi, ConversioniConDensita) {
  // 100 needles at "12,5" per cm gives 100 / 12.5 = 8, written "8,00". An empty or non-positive
  // density gives the bare "0" rather than a formatted zero.
  EXPECT_EQ(model::AghiInCm(100, "12,5"), "8,00");
  EXPECT_EQ(model::AghiInCm(100, ""), "0");
  EXPECT_EQ(model::AghiInCm(-25, "10"), "-2,50");
  EXPECT_EQ(model::AghiInCm(1, "8"), "0,13");      // 0.125: the half goes up
  EXPECT_EQ(model::AghiInCm(-1, "8"), "-0,13");    // and away from zero when negative
  EXPECT_EQ(model::AghiInCm(10, "-4"), "0");
  // 250 courses at 10 per cm is 25 cm, plus the 3.5 offset, giving "28,50". With an empty density
  // only the offset is formatted, and when that is not positive the result is "0"; a negative
  // course count with a density still formats (-30 / 12 gives "-2,50").
  EXPECT_EQ(model::RanghiInCm(250, 3.5, "10"), "28,50");
  EXPECT_EQ(model::RanghiInCm(250, 3.5, ""), "3,50");
  EXPECT_EQ(model::RanghiInCm(250, 0, ""), "0");
  EXPECT_EQ(model::RanghiInCm(250, -1, "0"), "0");
  EXPECT_EQ(model::RanghiInCm(-30, 0, "12"), "-2,50");
  EXPECT_EQ(model::RanghiInCm(1, 0, "16"), "0,06");  // 0.0625
  EXPECT_EQ(model::RanghiInCm(3, 0, "8"), "0,38");   // 0.375
}

}  // namespace
