// The chain that every click reruns (simulation, row checks, outline primitives, measures)
// on a 500-row panel that reaches the 10,000-course limit.  Press-and-hold runs five steps
// and a rerun every 100 ms, so one rerun must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clic.h"
#include "engine/motore.h"
#include "model/funzioni.h"
#include "model/libreria_binding.h"
#include "model/pannello.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/sorgente.h"
#include "trameo/libreria.h"

namespace {

std::string Linea(std::string_view parola, std::string_view intervallo, std::string_view ripetizione,
                  char blocco = ' ') {
  return telaio::testing::RigaComando(parola, intervallo, ripetizione, '.', '4', ' ', blocco);
}

struct Banco {
  telaio::testing::DriveTemporanei drive{"motore-bench"};
  std::unique_ptr<trameo::Libreria> binding;
  std::unique_ptr<model::Libreria> lib;
  model::ElencoFunzioni elenco;
  std::unique_ptr<model::Pannello> pannello;
  std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();
  plat::Surface sup{engine::kLarghezzaPannoPx, engine::kAltezzaPannoPx};

  Banco() {
    drive.InstallaLibreria(TRAMEO_DLL_FILE);
    drive.Scrivi("M/VELMISA.KEY",
                 "DEFINIZIONE\r\nSCOLLO\r\nRIENTRO\r\nCALATO\r\nLISCIO\r\nRIGATO\r\nAUMENTAZIONE\r\nSEGNACENTRO\r\n"
                 "PUNZ_D\r\nSTOP\r\nGIROLENTE\r\nPRODUCO\r\nNONPRODUCO\r\nUSCITA\r\nPREDISPOSIZIONE\r\nSCOLLO\r\n"
                 "COSTINA\r\nDENSITA\r\nFRONTURA\r\nPARTE\r\nTAGLIA\r\nTIPO\r\nTRECCIA_DES\r\n");
    // binding is declared before lib and lib before pannello, so the members are destroyed in
    // reverse order: the panel goes before the library it was built over, and that library goes
    // before the binding it wraps.
    binding = std::make_unique<trameo::Libreria>(std::string(trameo::PercorsoLibreria));
    lib = model::CreaLibreriaBinding(*binding);
    model::CaricaFunzioniMacchina(elenco, *lib, "C:\\M");
    pannello = std::make_unique<model::Pannello>(*lib, elenco);
    auto& t = pannello->Testata;
    t.Frontura = "320";
    t.IngombroPettini = "30";
    t.CostinaDx = t.CostinaSx = "120";
    t.ScolloDx = t.ScolloSx = "20";
    t.AghiCm = "5";
    t.RanghiCm = "7,5";
    t.AltezzaBordo = "4";
    t.Predisposizione = "1";
    // The panel is a definition row followed by the ten-row giro repeated: row i takes giro[i %
    // 10], so row 1 is the calato line and row 10 is liscio again, until exactly 500 rows.
    std::vector<std::string> righe = {"definizione PROFILO ESTERNO"};
    const std::vector<std::string> giro = {
        Linea("liscio", "200", "1"),       Linea("calato        1", "2", "5"), Linea("aumentazione  1", "4", "3"),
        Linea("scollo        1", "0", "2"), Linea("rigato        2", "1", "1"), Linea("liscio", "2", "3", '-'),
        Linea("stop", "1", "2"),           Linea("treccia_des", "3", "2"),      Linea("girolente", "1", "1"),
        Linea("rientro       1", "1", "2")};
    while (righe.size() < 500) righe.push_back(giro[righe.size() % giro.size()]);
    // ConvertiRigaSorgente leaves its result in Corrente.RigaCorrente, and AccodaRiga appends that
    // row, so each line is converted before it is appended.
    for (const std::string& l : righe) {
      pannello->ConvertiRigaSorgente(l);
      pannello->Righe.AccodaRiga(pannello->Corrente.RigaCorrente);
    }
  }
};

void BM_RielaboraPannello500Righe(benchmark::State& state) {
  Banco b;
  // One rerun before timing fills sim->R, so the guard can check for 500 rows and LungMaglia 9999;
  // if either differs, the benchmark is skipped with an error instead of timing a smaller panel.
  engine::Rielabora(*b.pannello, *b.sim, &b.sup);
  if (b.pannello->Righe.NumeroRighe != 500 || b.sim->R.LungMaglia != 9999) {
    state.SkipWithError("the panel does not have 500 rows reaching the course limit");
    return;
  }
  for (auto _ : state) {
    engine::Rielabora(*b.pannello, *b.sim, &b.sup);
    // DoNotOptimize keeps the simulation's result live, so each loop pass does a full rerun.
    benchmark::DoNotOptimize(b.sim->R.Magline);
  }
  // Both counters come from the last rerun: the events used and the primitives left on the
  // surface.
  state.counters["eventi"] = b.sim->R.EventoLibero;
  state.counters["primitive"] = static_cast<double>(b.sup.Size());
}
BENCHMARK(BM_RielaboraPannello500Righe)->Unit(benchmark::kMicrosecond);

// Press-and-hold: five steps of a row's Intervallo, then the rerun.
void BM_TenutaPremuta(benchmark::State& state) {
  Banco b;
  // Row 101 is selected once, before timing, so every ClickCampoRiga call steps that row's
  // Intervallo.
  b.pannello->Righe.LineaSelezionata = 101;
  b.pannello->SelezionaRiga();
  int verso = engine::kPulsanteSinistro;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) engine::ClickCampoRiga(*b.pannello, model::CampoIntervallo, verso);
    engine::Rielabora(*b.pannello, *b.sim, &b.sup);
    // The button alternates each iteration, so one pass of five steps uses the left button and the
    // next pass uses the right.
    verso = verso == engine::kPulsanteSinistro ? engine::kPulsanteDestro : engine::kPulsanteSinistro;
  }
}
BENCHMARK(BM_TenutaPremuta)->Unit(benchmark::kMicrosecond);

}  // namespace
