// Fuzz target: arbitrary bytes as a panel file (a compiled panel, a source text, anything
// else), with the machine's function list, through the panel engine as the programs run
// it on a panel they read: the manager's preview (the compiled-code test, the preview's
// reading, the simulation, the outline and the summary) and the editor's start-up (the
// editor's reading or a new panel, the header cleaned up, the simulation with the row
// checks, the grid, the outline and the measures).
//
// Besides the sanitizers it checks what pannello_letto.h states: the preview draws the
// panel or a warning, never calls a file it read unreadable, and draws a panel previewed
// again after another one as it did the first time; the rows stay within the store and
// the walk within its courses.
#include <cstdint>
#include <string>

#include "pannello_letto.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"

namespace {

namespace tt = telaio::testing;

constexpr std::string_view kCartella = "C:\\M";

struct Macchina {
  std::string funzioni = model::CompletaBlocchi(tt::ElencoMacchina());  // as read
  model::ElencoFunzioni elenco;
  // A panel previewed between two previews of the input.
  manager::LettureAnteprima altra;
  Macchina() {
    tt::Verifica(model::CaricaFunzioniDaTesto(elenco, fuzz_pannello::Lib(), funzioni).Ok(), "the machine's list loads");
    tt::TestataSorgente t;
    t.predisposizione = "2";
    t.costinaSx = "60";
    t.scolloSx = "4";
    t.note3 = "altro pannello";
    const std::string sorgente = tt::Sorgente(
        t, {tt::RigaDefinizione(), tt::RigaComando("liscio", "12", "1", '.', '4'),
            tt::RigaComando("calato        2", "1", "3", '.', '4'), tt::RigaComando("liscio", "6", "1", '.', '4')});
    altra = {model::CompletaBlocchi(fuzz_pannello::Compilato(sorgente)), funzioni, {}};
  }
};

const Macchina& M() {
  static const Macchina m;
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tt::Verifica(fuzz_pannello::AnteprimaManager(M().altra, M().altra, kCartella), "the other panel previews");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  // As the programs read a panel file: padded with NUL characters to whole blocks.
  const std::string testo = model::CompletaBlocchi(std::string(reinterpret_cast<const char*>(dati), n));
  fuzz_pannello::AnteprimaManager({testo, M().funzioni, {}}, M().altra, kCartella);
  fuzz_pannello::AvvioEditore(M().elenco, testo);
  return 0;
}
