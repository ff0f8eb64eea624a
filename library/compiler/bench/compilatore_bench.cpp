// Compile speed: a panel of 500 rows in ten definitions, in memory and through its file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "trameo/compilatore.h"

namespace {

// Builds a command line in fixed columns: the word padded to 15, a comma, a sign column, a 4-wide
// inner cycle, a comma, a sign column and a 4-wide outer cycle. For example, ("liscio", "-2", "1")
// gives "liscio" plus 9 blanks, then ",-2   , 1   ;   4" and trailing blanks.
std::string Riga(const std::string& parola, const std::string& ci, const std::string& ce) {
  std::string s = parola;
  s.resize(15, ' ');
  std::string segno = " ", blocco = " ", interno = ci, esterno = ce;
  if (interno[0] == '-') segno = "-", interno.erase(0, 1);
  if (esterno[0] == '-') blocco = "-", esterno.erase(0, 1);
  interno.resize(4, ' ');
  esterno.resize(4, ' ');
  return s + "," + segno + interno + "," + blocco + esterno + ";   4        \r\n";
}

std::string PannelloGrande() {
  std::string s =
      "SORGENTE.KN3\r\n"
      "tipo GILET, taglia 42,parte DAVANTI---  \r\n"
      "frontura 400, densita STANDARD          \r\n"
      "costina 150 D 140 S                      \r\n"
      "scollo  30 D  20 S                       \r\n"
      ";Alt.bordo 5----Ag.cm 3----Ran.cm 5---- \r\n"
      "predisposizione 2                       \r\n"
      "uscita 1                                \r\n"
      ";                                       \r\n"
      ";                                       \r\n"
      ";                                       \r\n"
      "; --- Inizio programma -----;           \r\n";
  // Each kind holds the word with its parameter already spaced, then the inner and outer cycle.
  const std::vector<std::string> tipi[] = {
      {"liscio", "3", "1"},          {"calato        1", "2", "-1"}, {"rigato        2", "-2", "2"},
      {"aumentazione  1", "2", "1"}, {"scollo        1", "1", "-2"}, {"liscio", "2", "1"},
      {"rientro       1", "1", "1"},
  };
  // Ten definitions of 49 command lines each. The first cycles through the seven kinds, and the
  // others alternate liscio and girolente.
  for (int d = 0; d < 10; ++d) {
    s += "definizione ALTRO                       \r\n";
    for (int r = 0; r < 49; ++r) {
      if (d == 0) {
        const auto& t = tipi[r % 7];
        s += Riga(t[0], t[1], t[2]);
      } else {
        // The liscio inner cycle runs from 1 to 5 with r and d. For example, d = 1 and r = 0 give
        // 1 + 1 % 5 = 2.
        s += (r % 2) ? Riga("girolente", "1", "1") : Riga("liscio", std::to_string(1 + (r + d) % 5), "1");
      }
    }
  }
  return s;
}

void BM_CompilaInMemoria(benchmark::State& state) {
  const std::string pannello = PannelloGrande();
  trameo::Compilatore c;
  std::string compilato;
  for (auto _ : state) {
    // Only kCompilato counts as success, so non-grave errors also end the run, with the listing as
    // the error text.
    if (c.CompilaTesto(pannello, &compilato) != trameo::kCompilato) {
      state.SkipWithError(std::string(c.Listato()).c_str());
      break;
    }
    benchmark::DoNotOptimize(compilato.data());
  }
  // One more compile outside the timed loop reports the size of the generated code.
  state.counters["byte_codice"] = static_cast<double>(c.CompilaTesto(pannello).codice.byte.size());
}
BENCHMARK(BM_CompilaInMemoria)->Unit(benchmark::kMicrosecond);

void BM_CompilaFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path cartella = fs::temp_directory_path() / "compilatore-bench";
  fs::create_directories(cartella);
  const fs::path pannello = cartella / "PANNELLO.KN3";
  {
    std::ofstream f(pannello, std::ios::binary | std::ios::trunc);
    f << PannelloGrande();
  }
  trameo::Compilatore c;
  for (auto _ : state) {
    // Each iteration reads the panel file and replaces it with the compiled result, so from the
    // second iteration on it compiles what the previous one wrote.
    if (c.Compila(pannello.string(), cartella.string()) != trameo::kCompilato) {
      state.SkipWithError(std::string(c.Listato()).c_str());
      break;
    }
  }
  fs::remove_all(cartella);
}
BENCHMARK(BM_CompilaFile)->Unit(benchmark::kMicrosecond);

}  // namespace
