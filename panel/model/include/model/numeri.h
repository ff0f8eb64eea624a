#pragma once
// Number texts: numbers typed with a decimal comma, centimetres shown with two decimals.
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The number at the start of a text, with a decimal comma: blanks are skipped, the first
// "," (unless it stands first) is the decimal point, reading stops at the first character
// that can't continue the number (no exponent), no number gives 0.
// "12,5" -> 12.5, " 7 " -> 7, "1,2,3" -> 1.2, "-0,5" -> -0.5, ",5" -> 0.
double LeggiNumero(std::string_view testo);

// The number at the start of a text with "." as the decimal point (the same reading
// without the comma); used for settings and numbers of the command line.
double NumeroIniziale(std::string_view testo);

// A whole number from a double: halves to the even neighbour (2.5 -> 2, 3.5 -> 4),
// clamped to the 32-bit range.
int32_t ArrotondaPari(double valore);

// A number kept in 16 bits (settings, machine values, the symmetry setting, carriage
// positions): beyond the range it keeps the nearest value the range holds.
inline int16_t Satura16(int64_t valore) {
  if (valore > INT16_MAX) return INT16_MAX;
  if (valore < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(valore);
}

// `valore` with `decimali` decimals (halves away from zero), the decimal comma, no digit
// grouping, a zero before the comma: 0.5 -> "0,50", -0.25 -> "-0,25", 1234.5 -> "1234,50".
std::string FormattaNumero(double valore, int decimali);

// Courses in centimetres plus `aggiunta` cm, by the courses per cm text (RanghiCm);
// a density that is not positive gives the added centimetres alone, or "0".
std::string RanghiInCm(int32_t ranghi, double aggiunta, std::string_view ranghiCm);
// Needles in centimetres by the needles per cm text (AghiCm); "0" without a density.
std::string AghiInCm(int32_t aghi, std::string_view aghiCm);

}  // namespace model
