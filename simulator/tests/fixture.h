#pragma once
// Panel fixtures of the simulator tests: sources compiled with the project's compiler, and
// compiled files with a hand-written code.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "simulator/impostazioni.h"
#include "simulator/maglia.h"
#include "simulator/pannello.h"
#include "trameo/compilatore.h"
#include "telaio/testing/sorgente.h"

namespace simtest {

using telaio::testing::RigaComando;
using telaio::testing::RigaDefinizione;
using telaio::testing::TestataSorgente;

// A header with both sides of its own (predisposition 2).
inline TestataSorgente TestataDue(std::string costinaDx = "60", std::string costinaSx = "50",
                                  std::string scolloDx = "20", std::string scolloSx = "10") {
  TestataSorgente t;
  t.predisposizione = "2";
  t.costinaDx = std::move(costinaDx);
  t.costinaSx = std::move(costinaSx);
  t.scolloDx = std::move(scolloDx);
  t.scolloSx = std::move(scolloSx);
  return t;
}

// The source compiled in memory; `c` keeps the compiler's check run.
inline std::string Compilato(const TestataSorgente& t, const std::vector<std::string>& righe,
                             trameo::Compilatore& c) {
  std::string out;
  const std::int32_t esito = c.CompilaTesto(telaio::testing::Sorgente(t, righe), &out);
  EXPECT_TRUE(esito == 0 || esito == 6) << c.Listato();
  return out;
}
inline std::string Compilato(const TestataSorgente& t, const std::vector<std::string>& righe) {
  trameo::Compilatore c;
  return Compilato(t, righe, c);
}

// The source compiled with grave errors: the compiler writes the header and no code.
inline std::string CompilatoConErroriGravi(const TestataSorgente& t, const std::vector<std::string>& righe) {
  trameo::Compilatore c;
  std::string out;
  EXPECT_EQ(c.CompilaTesto(telaio::testing::Sorgente(t, righe), &out), trameo::kErroriGravi) << c.Listato();
  return out;
}

// A panel of 10320 plain courses, compiled: its walk stops at the log's last course.
inline std::string CompilatoOltreRanghi(TestataSorgente t = TestataDue()) {
  return Compilato(t, {RigaDefinizione(), RigaComando("liscio", "5000", "1"), RigaComando("liscio", "5000", "1"),
                       RigaComando("liscio", "320", "1")});
}

// A compiled file with the given header line and code, followed by the source of `t`.
inline std::string ConCodice(const std::string& testata, std::initializer_list<int> codice,
                             const TestataSorgente& t = TestataSorgente()) {
  std::string s = testata + '\x1A';
  for (int b : codice) s += static_cast<char>(b);
  s += "\r\n" + telaio::testing::Sorgente(t, {RigaDefinizione(), RigaComando("liscio", "1", "1")});
  return s;
}

// A compiled header: type, size and part with the editor's fillers, then the figures.
inline std::string Testata(int costinaDx, int costinaSx, int scolloDx, int scolloSx, int predisposizione = 2) {
  return "MAGLI 42 DAVANTI---,320D,12------," + std::to_string(predisposizione) + "," + std::to_string(costinaDx) +
         "D " + std::to_string(costinaSx) + "S," + std::to_string(scolloDx) + "D " + std::to_string(scolloSx) +
         "S,10,8";
}

// A compiled text walked on a recorded surface, with its settings and header.
struct Camminata {
  simulator::ImpostazioniSimulatore imp;
  simulator::DatiTestata t;
  std::unique_ptr<simulator::Maglia> m;
  plat::Surface s{533, 533};
  explicit Camminata(const std::string& testo, simulator::ImpostazioniSimulatore i = simulator::ImpostazioniSimulatore())
      : imp(std::move(i)), t(simulator::LeggiTestata(testo)) {
    m = std::make_unique<simulator::Maglia>(imp, t, simulator::CodicePannello(testo));
  }
  const simulator::RisultatoMaglia& Vai(const simulator::Vista& v = simulator::Vista()) { return m->Cammina(&s, v); }
  // The filled boxes drawn, in order.
  std::vector<plat::Primitive> Bande() const {
    std::vector<plat::Primitive> b;
    for (const plat::Primitive& p : s.Primitives())
      if (p.kind == plat::PrimKind::Box) b.push_back(p);
    return b;
  }
  int Punti() const {
    int n = 0;
    for (const plat::Primitive& p : s.Primitives()) n += p.kind == plat::PrimKind::Dot;
    return n;
  }
};

}  // namespace simtest
