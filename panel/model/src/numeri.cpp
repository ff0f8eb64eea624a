/*
 * Reads and writes numbers for the panel. NumeroIniziale reads the number a text begins with,
 * LeggiNumero also accepts a decimal comma, ArrotondaPari rounds half to even into int32, and
 * FormattaNumero writes a value with a fixed count of decimals and a comma. RanghiInCm and
 * AghiInCm use these to turn counts into centimetres by a factor given as text.
 */
#include "model/numeri.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace model {

namespace {

// Only space, tab and LF are skipped; CR or any other character ends the number.
bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

double NumeroIniziale(std::string_view testo) {
  // Blanks are ignored anywhere; a sign only in front; one decimal point; no exponent.
  std::string cifre;
  bool punto = false, qualcosa = false;
  for (char c : testo) {
    if (Spazio(c)) continue;
    // A sign counts only before any digit or point, and "+" is dropped. Example: " - 1 2.5x" reads
    // as -12.5.
    if ((c == '-' || c == '+') && !qualcosa) {
      if (c == '-') cifre += '-';
      qualcosa = true;
      continue;
    }
    if (c >= '0' && c <= '9') {
      cifre += c;
      qualcosa = true;
      continue;
    }
    // A second point ends the number: "1.2.3" reads as 1.2.
    if (c == '.' && !punto) {
      punto = true;
      qualcosa = true;
      cifre += '.';
      continue;
    }
    break;
  }
  // from_chars wants a digit somewhere: "-", ".", "-." read as 0.
  bool haCifra = false;
  for (char c : cifre) haCifra |= (c >= '0' && c <= '9');
  if (!haCifra) return 0.0;
  // A trailing point is dropped: "5." reads as 5.
  if (cifre.back() == '.') cifre.pop_back();
  std::size_t inizio = 0;
  bool negativo = false;
  if (!cifre.empty() && cifre[0] == '-') {
    negativo = true;
    inizio = 1;
  }
  std::string corpo = cifre.substr(inizio);
  if (!corpo.empty() && corpo[0] == '.') corpo.insert(corpo.begin(), '0');
  double v = 0.0;
  auto r = std::from_chars(corpo.data(), corpo.data() + corpo.size(), v, std::chars_format::fixed);
  // A value too large becomes the largest double, keeping its sign.
  if (r.ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::max();
  else if (r.ec != std::errc()) v = 0.0;
  return negativo ? -v : v;
}

double LeggiNumero(std::string_view testo) {
  std::size_t virgola = testo.find(',');
  // Only the first comma is replaced, and not at position 0: "3,25" reads as 3.25, while ",5"
  // stops at the comma and reads as 0.
  if (virgola != std::string_view::npos && virgola >= 1) {
    std::string t(testo);
    t[virgola] = '.';
    return NumeroIniziale(t);
  }
  return NumeroIniziale(testo);
}

int32_t ArrotondaPari(double valore) {
  if (std::isnan(valore)) return 0;
  // NaN gives 0, and values at or past the int32 limits saturate to them.
  if (valore >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (valore <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  double giu = std::floor(valore);
  double resto = valore - giu;
  double r = giu;
  if (resto > 0.5) {
    r = giu + 1;
  } else if (resto == 0.5) {
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3,
    // remainder 0.5, -3 odd) gives -2.
    r = std::fmod(giu, 2.0) == 0.0 ? giu : giu + 1;
  }
  return static_cast<int32_t>(r);
}

std::string FormattaNumero(double valore, int decimali) {
  if (decimali < 0) decimali = 0;
  if (!std::isfinite(valore)) valore = 0.0;
  bool negativo = valore < 0;
  double a = std::fabs(valore);
  // The shortest decimal text of the value, rounded as written (so 1.005 is a half).
  char buf[400];
  // Without a precision, to_chars writes the shortest text that reads back as the same value; if
  // it fails, s is empty and becomes "0".
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
  std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
  if (s.empty()) s = "0";
  std::string intera = s, frazione;
  std::size_t p = s.find('.');
  if (p != std::string::npos) {
    intera = s.substr(0, p);
    frazione = s.substr(p + 1);
  }
  std::size_t d = static_cast<std::size_t>(decimali);
  // Rounds half up on the written digits: 1.005 with 2 decimals gives fraction "005", the digit at
  // index 2 is '5', and the result is "1,01".
  bool suPer = frazione.size() > d && frazione[d] >= '5';
  if (frazione.size() > d) frazione.resize(d);
  frazione.append(d - frazione.size(), '0');
  std::string cifre = intera + frazione;
  if (suPer) {
    int i = static_cast<int>(cifre.size()) - 1;
    while (i >= 0 && cifre[static_cast<std::size_t>(i)] == '9') cifre[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) cifre.insert(cifre.begin(), '1');
    else ++cifre[static_cast<std::size_t>(i)];
  }
  std::string testaIntera = cifre.substr(0, cifre.size() - d);
  std::string coda = cifre.substr(cifre.size() - d);
  if (testaIntera.empty()) testaIntera = "0";
  std::string risultato = testaIntera;
  if (d > 0) risultato += "," + coda;
  // A negative value that rounds to all zeros loses its sign: -0.001 with 2 decimals gives "0,00".
  bool zero = cifre.find_first_not_of('0') == std::string::npos;
  if (negativo && !zero) risultato.insert(risultato.begin(), '-');
  return risultato;
}

std::string RanghiInCm(int32_t ranghi, double aggiunta, std::string_view ranghiCm) {
  double f = LeggiNumero(ranghiCm);
  // Example: 50 rows with factor "10" and no addition give "5,00"; a factor of zero or less gives
  // the addition alone when it is positive, else "0".
  if (f > 0) return FormattaNumero(static_cast<double>(ranghi) / f + aggiunta, 2);
  if (aggiunta > 0) return FormattaNumero(aggiunta, 2);
  return "0";
}

std::string AghiInCm(int32_t aghi, std::string_view aghiCm) {
  double f = LeggiNumero(aghiCm);
  // Example: 25 needles with factor "10" give "2,50"; a factor of zero or less gives "0".
  if (f > 0) return FormattaNumero(static_cast<double>(aghi) / f, 2);
  return "0";
}

}  // namespace model
