// Choosing a panel in a list: read, simulate, draw and summarize a 500-row panel that
// reaches the course limit, against reading the same file.  Walking an archive of 1,000
// panels with the arrow keys asks for one preview per key, so it must stay under 5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "anteprima_ambiente.h"
#include "model/sorgente.h"

namespace {

using namespace prova_anteprima;

struct Banco {
  Ambiente amb;
  plat::Surface sup{engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx};
  const std::string percorso = "C:\\M\\ARCH\\GRANDE.Kn3";

  Banco() {
    tt::TestataSorgente t;
    t.costinaDx = "120";
    t.scolloDx = "20";
    t.aghiCm = "5";
    t.ranghiCm = "7,5";
    t.altezzaBordo = "4";
    std::vector<std::string> righe = {tt::RigaDefinizione()};
    const std::vector<std::string> giro = {Riga("liscio", "200", "1"), Riga("calato        1", "2", "5"),
                                           Riga("aumentazione  1", "4", "3"), Riga("scollo        1", "0", "2"),
                                           Riga("rigato        2", "1", "1"), Riga("liscio", "2", "3"),
                                           Riga("stop", "1", "2"), Riga("girolente", "1", "1"),
                                           Riga("rientro       1", "1", "2")};
    while (righe.size() < 500) righe.push_back(giro[righe.size() % giro.size()]);
    amb.Anteprima("GRANDE", Compilato(tt::Sorgente(t, righe)));
  }
};

void BM_LetturaFilePannello(benchmark::State& state) {
  Banco b;
  for (auto _ : state) benchmark::DoNotOptimize(model::LeggiFile(b.percorso));
}
BENCHMARK(BM_LetturaFilePannello)->Unit(benchmark::kMicrosecond);

void BM_AnteprimaPannello500Righe(benchmark::State& state) {
  Banco b;
  if (!b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup) || b.amb.A().Pannello().Righe.NumeroRighe != 500 ||
      b.amb.A().Simulazione().R.LungMaglia != 9999) {
    state.SkipWithError("the panel does not preview 500 rows reaching the course limit");
    return;
  }
  for (auto _ : state) {
    b.amb.A().Carica(b.percorso, "C:\\M", {}, &b.sup);
    benchmark::DoNotOptimize(b.amb.A().TestiValoriFinali());
  }
  state.counters["primitive"] = static_cast<double>(b.sup.Size());
}
BENCHMARK(BM_AnteprimaPannello500Righe)->Unit(benchmark::kMicrosecond);

}  // namespace
