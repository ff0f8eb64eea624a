#pragma once
// Shared helpers of the compiler tests: fixtures, panel texts, expected code.  Temporary
// drives and host files come from telaio/testing/drive.h, lines and command rows from
// telaio/testing/sorgente.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "trameo/compilatore.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/sorgente.h"

namespace trameo::test {

inline std::string Fixture(const std::string& nome) {
  return telaio::testing::LeggiFile(std::filesystem::path(TELAIO_FIXTURES) / nome);
}

using telaio::testing::RigaComando;  // a command row's source line as the editor writes it
using telaio::testing::Righe;
using telaio::testing::Testo;

// The valid panel's lines: 0 the marker, 1..7 header, 8..10 notes, 11 the program line,
// 12.. the rows.
inline std::vector<std::string> PannelloValido() { return Righe(Fixture("pannello_valido.kn3")); }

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

inline std::vector<std::uint8_t> CodiceDi(const EsitoCompilazione& e) { return e.codice.byte; }

}  // namespace trameo::test
