#pragma once
// Panel fixtures of the simulator tests: sources compiled with the project's compiler, and
// compiled files with a hand-written code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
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

namespace simulator::test {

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

// The source compiled in memory, with what each phase of the compile handed on; `c` keeps
// the listing.
inline trameo::EsitoCompilazione CompilaSorgente(const TestataSorgente& t, const std::vector<std::string>& righe,
                                                 trameo::Compilatore& c) {
  trameo::EsitoCompilazione esito = c.CompilaTesto(telaio::testing::Sorgente(t, righe));
  EXPECT_TRUE(esito.risultato == 0 || esito.risultato == 6) << c.Listato();
  return esito;
}
// The source compiled in memory: the compiled file.
inline std::string Compilato(const TestataSorgente& t, const std::vector<std::string>& righe) {
  trameo::Compilatore c;
  return CompilaSorgente(t, righe, c).compilato;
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

// One pixel row of a surface as the picture box paints it: the background of the last
// clearing, then each filled box over the columns and rows of its rounded corners, both
// included, a later one over an earlier one.
inline std::vector<std::int32_t> RigaDipinta(const plat::Surface& s, int riga) {
  std::vector<std::int32_t> pixel(static_cast<std::size_t>(std::max(0, s.WidthPx())), 0);
  for (const plat::Primitive& p : s.Primitives()) {
    if (p.kind == plat::PrimKind::Clear) std::fill(pixel.begin(), pixel.end(), p.color);
    if (p.kind != plat::PrimKind::Box || !p.filled) continue;
    const plat::PointPx a = s.ToPixels(p.x1, p.y1, p.unit);
    const plat::PointPx b = s.ToPixels(p.x2, p.y2, p.unit);
    const auto [y1, y2] = std::minmax({std::lround(a.y), std::lround(b.y)});
    if (riga < y1 || riga > y2) continue;
    const auto [x1, x2] = std::minmax({std::lround(a.x), std::lround(b.x)});
    for (long x = std::max(0L, x1); x <= x2 && x < s.WidthPx(); ++x) pixel[static_cast<std::size_t>(x)] = p.color;
  }
  return pixel;
}

// The share of `colore` in a pixel that mixes it with the light grey, by the channel where
// they differ most.
inline double QuotaDelColore(std::int32_t pixel, std::int32_t colore) {
  const std::int32_t g = simulator::kGrigioChiaro;
  const int canali[][2] = {{plat::Rosso(pixel) - plat::Rosso(g), plat::Rosso(colore) - plat::Rosso(g)},
                           {plat::Verde(pixel) - plat::Verde(g), plat::Verde(colore) - plat::Verde(g)},
                           {plat::Blu(pixel) - plat::Blu(g), plat::Blu(colore) - plat::Blu(g)}};
  const auto* c = std::max_element(std::begin(canali), std::end(canali),
                                   [](const int* a, const int* b) { return std::abs(a[1]) < std::abs(b[1]); });
  return static_cast<double>((*c)[0]) / (*c)[1];
}

}  // namespace simulator::test
