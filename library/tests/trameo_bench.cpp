// The library calls that every click of the editor reruns: the one-step simulation over
// the rows, the click steppers and the keyword look-up, through the binding.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "trameo/libreria.h"

namespace {

trameo::Libreria& Lib() {
  static trameo::Libreria lib{TRAMEO_DLL_FILE};
  if (lib.Puntatori().SimulaFunzione == nullptr) {
    lib.Carica();
    if (lib.Puntatori().SimulaFunzione == nullptr) std::abort();
  }
  return lib;
}

// A panel of 500 rows: one simulation step per row.
void BM_SimulaFunzione500Righe(benchmark::State& state) {
  auto simula = Lib().Puntatori().SimulaFunzione;
  DatiSimulazione d{};
  for (auto _ : state) {
    int32_t somma = 0;
    for (int32_t r = 0; r < 500; ++r) {
      d.P1 = r % 7 - 3;
      d.P2 = r % 5;
      d.Sinistro = (r & 1) ? -1 : 0;
      simula(r % 76 - 1, &d);
      somma += d.VariazioneCarroEsternoDx + d.VariazioneCarroInternoSx + d.Simbolo;
    }
    benchmark::DoNotOptimize(somma);
  }
}
BENCHMARK(BM_SimulaFunzione500Righe);

void BM_ClickSxP1(benchmark::State& state) {
  auto click = Lib().Puntatori().ClickSxP1;
  char nuovo[TRAMEO_TESTO];
  for (auto _ : state) {
    click(8, " 3", nuovo);
    benchmark::DoNotOptimize(nuovo);
  }
}
BENCHMARK(BM_ClickSxP1);

// The binding of a machine function list: one look-up per name.
void BM_CercaFunzione(benchmark::State& state) {
  auto cerca = Lib().Puntatori().CercaFunzione;
  char gruppo[TRAMEO_TESTO];
  IndiceFunzione indice = 0;
  for (auto _ : state) {
    cerca("filetto_meno", gruppo, &indice);
    benchmark::DoNotOptimize(indice);
  }
}
BENCHMARK(BM_CercaFunzione);

}  // namespace
