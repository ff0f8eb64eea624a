// The model's share of every rerun and of every open and save: reading the hidden numbers
// of all rows, reading a full panel's source and writing it.
#include <benchmark/benchmark.h>

#include "banco.h"
#include "model/sorgente.h"

namespace {

std::string SorgentePiena(model::test::Banco& b) {
  auto p = b.Nuovo();
  p->NuovoPannello();
  const int16_t linee[] = {model::test::kLiscio, model::test::kCalato, model::test::kAumentazione, model::test::kCarOff, model::test::kStop};
  for (int i = 0; p->Righe.NumeroRighe < 500; ++i) p->InserisciFunzione(linee[i % 5], 1);
  return model::ScriviSorgente(*p);
}

void NumeriNascosti(benchmark::State& state) {
  model::test::Banco b;
  auto p = b.Nuovo();
  std::string s = SorgentePiena(b);
  p->SvuotaRighe();
  model::LeggiPannello(*p, s, 0, "B");
  for (auto _ : state) {
    int64_t somma = 0;
    for (int i = 0; i < p->Righe.NumeroRighe; ++i) {
      somma += model::LeggiTipoRiga(p->Righe.Riga(i)) + model::LeggiIndiceFunzione(p->Righe.Riga(i));
    }
    benchmark::DoNotOptimize(somma);
  }
}
BENCHMARK(NumeriNascosti);

void LetturaPannello(benchmark::State& state) {
  model::test::Banco b;
  std::string s = model::CompletaBlocchi(SorgentePiena(b));
  auto p = b.Nuovo();
  for (auto _ : state) {
    auto esito = model::LeggiPannello(*p, s, 0, "B");
    benchmark::DoNotOptimize(esito);
  }
}
BENCHMARK(LetturaPannello);

void ScritturaPannello(benchmark::State& state) {
  model::test::Banco b;
  std::string s = SorgentePiena(b);
  auto p = b.Nuovo();
  model::LeggiPannello(*p, s, 0, "B");
  for (auto _ : state) benchmark::DoNotOptimize(model::ScriviSorgente(*p));
}
BENCHMARK(ScritturaPannello);

}  // namespace
