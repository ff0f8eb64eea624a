#pragma once
// Shared helpers of the compiler tests: fixtures, panel texts, expected code.  Temporary
// drives and host files come from telaio/testing/drive.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "compilatore.h"
#include "telaio/testing/drive.h"

namespace trameo::test {

inline std::string Fixture(const std::string& nome) {
  return telaio::testing::LeggiFile(std::filesystem::path(TELAIO_FIXTURES) / nome);
}

// Lines of a text split at CR LF (the text after the last CR LF is dropped).
inline std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> righe;
  std::size_t pos = 0;
  for (std::size_t fine; (fine = testo.find("\r\n", pos)) != std::string::npos; pos = fine + 2)
    righe.push_back(testo.substr(pos, fine - pos));
  return righe;
}

inline std::string Testo(const std::vector<std::string>& righe) {
  std::string s;
  for (const auto& r : righe) s += r + "\r\n";
  return s;
}

// The valid panel's lines: 0 the marker, 1..7 header, 8..10 notes, 11 the program line,
// 12.. the rows.
inline std::vector<std::string> PannelloValido() { return Righe(Fixture("pannello_valido.kn3")); }

// A source line of a command row as the editor writes it.
inline std::string RigaComando(const std::string& parola, const std::string& ci, const std::string& ce) {
  std::string s = parola;
  s.resize(15, ' ');
  std::string interno = ci, esterno = ce;
  // The sign stands in column 17 and the block mark in column 23, right before the numbers.
  std::string segno = " ", blocco = " ";
  if (!interno.empty() && interno[0] == '-') segno = "-", interno.erase(0, 1);
  if (!esterno.empty() && esterno[0] == '-') blocco = "-", esterno.erase(0, 1);
  interno.resize(4, ' ');
  esterno.resize(4, ' ');
  s += "," + segno + interno + "," + blocco + esterno + ";   4        ";
  return s;
}

// The valid panel's header (marker to the program line, with PREDISPOSIZIONE and USCITA as
// given) followed by the rows.
inline std::string Pannello(const std::vector<std::string>& righe, const std::string& predisposizione = "1",
                            const std::string& uscita = "1") {
  std::vector<std::string> p = PannelloValido();
  p.resize(12);
  p[6] = "predisposizione " + predisposizione;
  p[7] = "uscita " + uscita;
  for (const auto& r : righe) p.push_back(r);
  return Testo(p);
}

inline std::vector<std::uint8_t> Byte(std::initializer_list<int> v) {
  std::vector<std::uint8_t> b;
  for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
  return b;
}

inline std::vector<std::uint8_t> CodiceDi(const Compilatore& c) {
  auto s = c.Codice();
  return {s.begin(), s.end()};
}

}  // namespace trameo::test
