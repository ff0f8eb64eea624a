#include <gtest/gtest.h>

#include <string>

#include "model/tasti.h"

namespace {

// Types keys into a decimal field as the header fields do: the separator check first,
// then the decimal filter; a refused key leaves the text as it was.
std::string TypeDecimal(std::string text, std::string_view keys, int* refused = nullptr) {
  for (char c : keys) {
    std::int16_t k = static_cast<unsigned char>(c);
    if (model::ControllaSeparatore(text, k) == 1 || model::TastoNonDecimale(k) == 1) {
      if (refused) ++*refused;
      continue;
    }
    text.push_back(static_cast<char>(k));
  }
  return text;
}

TEST(KeyFilters, SingleKeyTable) {
  struct Case {
    std::int16_t key;
    int nonDecimale;
    int nonIntero;
  };
  const Case cases[] = {
      {'0', 0, 0}, {'5', 0, 0}, {'9', 0, 0}, {',', 0, 1}, {'.', 0, 1}, {13, 0, 0},
      {8, 0, 0},   {'-', 1, 1}, {'a', 1, 1}, {' ', 1, 1}, {'/', 1, 1}, {':', 1, 1},
      {0, 1, 1},   {127, 1, 1}, {224, 1, 1}, {-1, 1, 1},  {300, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model::TastoNonDecimale(c.key), c.nonDecimale) << "key " << c.key;
    EXPECT_EQ(model::TastoNonIntero(c.key), c.nonIntero) << "key " << c.key;
  }
}

TEST(KeyFilters, SeparatorTable) {
  struct Case {
    const char* text;
    std::int16_t key;
    int result;
  };
  const Case cases[] = {
      {"", ',', 1},   {"", '.', 1},    {"1", ',', 0},  {"1", '.', 0},  {"1,5", ',', 1},
      {"1,5", '.', 1}, {"1.5", ',', 1}, {"12", '.', 0}, {"", '-', 0},   {"1", '-', 1},
      {"-", '-', 1},  {"", '7', 0},    {"1,5", '7', 0}, {"", 'x', 0},  {"", 13, 0},
  };
  for (const Case& c : cases) {
    std::int16_t key = c.key;
    EXPECT_EQ(model::ControllaSeparatore(c.text, key), c.result) << c.text << " + " << c.key;
    EXPECT_EQ(key, c.result == 1 ? 0 : c.key) << "refused keys become 0";
  }
}

TEST(KeyFilters, TypingIntoADecimalField) {
  int refused = 0;
  EXPECT_EQ(TypeDecimal("", ",", &refused), "");  // "," into an empty field
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(TypeDecimal("", "1,5"), "1,5");
  refused = 0;
  EXPECT_EQ(TypeDecimal("1,5", ",.", &refused), "1,5");  // a second separator
  EXPECT_EQ(refused, 2);
  // "-" passes the separator check in an empty field but the decimal filter refuses it.
  std::int16_t minus = '-';
  EXPECT_EQ(model::ControllaSeparatore("", minus), 0);
  EXPECT_EQ(model::TastoNonDecimale(minus), 1);
  EXPECT_EQ(TypeDecimal("", "-3"), "3");
}

}  // namespace
