// Fuzz target: arbitrary bytes as the machine folder's function list "VELMISA.KEY", read
// as the editor reads it at start-up (every failure reported) and as the manager's preview
// reads it (silently); then the list at work: the editor's command list, the editor's
// start-up on panels of the machine and the manager's preview of them, through the panel
// engine.
//
// Besides the sanitizers it checks what the readers promise: at most 51 lines; lines 11 to
// 21 never bound; the command list one entry per function name, in ascending library row,
// each a bound line; a list the editor refuses names the line and says why; the manager's
// reading never fails; and what the shared checks of the editor's start-up and of the
// preview promise (pannello_letto.h).
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/regole.h"
#include "pannello_letto.h"
#include "telaio/testing/fuzz.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"

namespace {

namespace tt = telaio::testing;
using tt::DriveFuzz;
using fuzz_pannello::Compilato;
using tt::Verifica;

constexpr std::string_view kCartella = "C:\\M";

std::string Riga(std::string_view parola, std::string_view intervallo, std::string_view ripetizione) {
  return tt::RigaComando(parola, intervallo, ripetizione, '.', '4');
}

// The machine's panels the list is put to work on: every kind of row the machine's list
// names (widths, necklines, combs, a cycle block), and a two-column panel.
const std::vector<std::string>& Pannelli() {
  static const std::vector<std::string> p = [] {
    tt::TestataSorgente due;
    due.predisposizione = "2";
    due.costinaSx = "70";
    due.scolloSx = "2";
    return std::vector<std::string>{
        Compilato(tt::Sorgente(
            {}, {tt::RigaDefinizione(), Riga("liscio", "20", "1"), Riga("aumentazione  1", "4", "10"),
                 Riga("calato        1", "0", "2"), Riga("rientro       2", "2", "3"), Riga("rigato", "6", "1"),
                 Riga("girolente", "1", "1"), Riga("segnacentro", "0", "1"), Riga("pettini_dentro", "3", "2"),
                 Riga("liscio", "2", "-3"), Riga("ripeto", "0", "3"), Riga("scollo        1", "2", "3"),
                 Riga("stop", "1", "1"), Riga("pettini_fuori", "3", "2"), Riga("tuk", "2", "1"),
                 Riga("liscio", "10", "1")})),
        Compilato(tt::Sorgente(due, {tt::RigaDefinizione(), Riga("liscio", "8", "1"), Riga("calato        2", "1", "4"),
                                     Riga("scollo        2", "0", "5"), Riga("treccia_des", "2", "2"),
                                     tt::RigaDefinizione("ALTRO"), Riga("aumenta", "2", "2"), Riga("liscio", "4", "1")})),
    };
  }();
  return p;
}

std::string FilePannello(std::size_t i) { return "M/ARCH/P" + std::to_string(i) + ".KN3"; }
std::string PercorsoPannello(std::size_t i) { return "C:\\M\\ARCH\\P" + std::to_string(i) + ".KN3"; }

// The promises of a list as loaded.
void VerificaElenco(const model::ElencoFunzioni& e) {
  Verifica(e.NumeroFunzioni >= 0 && e.NumeroFunzioni <= model::kMaxLineeFunzioni, "at most 51 lines");
  for (int k = 11; k <= 21; ++k) Verifica(e.Indice(k) == -1, "lines 11 to 21 are never bound");
  Verifica(e.NumeroComandi == static_cast<int>(e.OrdineFunzioni.size()), "the command count is the list's");
  std::set<std::string> nomi;
  int32_t ultimo = -1;
  for (int j = 0; j < e.NumeroComandi; ++j) {
    const int linea = e.OrdineFunzioni[static_cast<std::size_t>(j)];
    Verifica(linea >= 0 && linea < e.NumeroFunzioni, "a command is a line read");
    const int32_t indice = e.Indice(linea);
    Verifica(indice > ultimo, "the commands in ascending library row");
    ultimo = indice;
    Verifica(nomi.insert(e.NomeFunzione[static_cast<std::size_t>(linea)]).second, "one command per function name");
  }
  Verifica(engine::VociListaComandi(e).size() == static_cast<std::size_t>(e.NumeroComandi),
           "the command list box shows every command");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (std::size_t i = 0; i < Pannelli().size(); ++i) DriveFuzz().Scrivi(FilePannello(i), Pannelli()[i]);
  // The machine's own list reads every panel, in the editor and in the preview.
  DriveFuzz().Scrivi("M/VELMISA.KEY", tt::ElencoMacchina());
  model::ElencoFunzioni e;
  Verifica(model::CaricaFunzioniMacchina(e, fuzz_pannello::Lib(), kCartella).Ok(), "the machine's list loads");
  for (std::size_t i = 0; i < Pannelli().size(); ++i) {
    const std::string testo = model::CompletaBlocchi(Pannelli()[i]);
    model::Pannello p(fuzz_pannello::Lib(), e);
    const std::size_t marcatore = *trameo::TrovaSorgente(testo, trameo::LetturaMarcatore::PrimaOccorrenza);
    Verifica(model::LeggiPannello(p, testo, marcatore, "P").Ok(), "the machine's panels read");
    const auto letture = manager::LeggiAnteprima(PercorsoPannello(i), kCartella);
    Verifica(fuzz_pannello::AnteprimaManager(letture, letture, kCartella), "the machine's panels preview");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  DriveFuzz().Scrivi("M/VELMISA.KEY", std::string_view(reinterpret_cast<const char*>(dati), n));

  // The editor: every failure stops the loading and is reported; the start-up then ends.
  model::ElencoFunzioni editore;
  const model::EsitoFunzioni esito = model::CaricaFunzioniMacchina(editore, fuzz_pannello::Lib(), kCartella);
  Verifica(esito.Errore != model::ErroreFunzioni::FileAssente, "the list written is found");
  if (esito.Ok()) {
    VerificaElenco(editore);
  } else {
    Verifica(esito.Linea >= 0 && esito.Linea < model::kMaxLineeFunzioni && (esito.Linea < 11 || esito.Linea > 21),
             "a refused list names a bound line");
    Verifica(!esito.Messaggio.empty(), "a refused list says why");
  }

  // The manager's preview: the list read with each panel, silently.
  const manager::LettureAnteprima prima = manager::LeggiAnteprima(PercorsoPannello(0), kCartella);
  Verifica(prima.funzioni.has_value(), "the list written reads");
  model::ElencoFunzioni manager;
  Verifica(model::CaricaFunzioniDaTesto(manager, fuzz_pannello::Lib(), *prima.funzioni,
                                        model::ModoCaricamento::Silenzioso)
               .Ok(),
           "the manager's reading never fails");
  VerificaElenco(manager);
  if (esito.Ok()) {
    Verifica(manager.NumeroFunzioni == editore.NumeroFunzioni && manager.OrdineFunzioni == editore.OrdineFunzioni,
             "a list the editor takes reads the same in the manager");
  }

  // The list at work.
  const manager::LettureAnteprima seconda = manager::LeggiAnteprima(PercorsoPannello(1), kCartella);
  for (std::size_t i = 0; i < Pannelli().size(); ++i) {
    if (esito.Ok()) fuzz_pannello::AvvioEditore(editore, model::CompletaBlocchi(Pannelli()[i]));
  }
  fuzz_pannello::AnteprimaManager(prima, seconda, kCartella);
  fuzz_pannello::AnteprimaManager(seconda, prima, kCartella);
  return 0;
}
