// The editor's core without a window: the command line and the start's panel, a press on
// a grid row and one held on it, the grid's first row within its range, and the exit's
// question.  A temporary drive C: holds the built library, the machine's function list and
// the panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/avvio.h"
#include "editor/finestra.h"
#include "engine/clic.h"
#include "engine/testata.h"
#include "model/funzioni.h"
#include "model/libreria_binding.h"
#include "telaio/testing/drive.h"
#include "telaio/testing/macchina.h"
#include "telaio/testing/sorgente.h"

namespace editor::test {
namespace {

using telaio::testing::RigaComando;
using telaio::testing::RigaDefinizione;
using telaio::testing::Sorgente;

class Avvio : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_.InstallaLibreria(TRAMEO_DLL);
    drive_.Scrivi("M/VELMISA.KEY", telaio::testing::ElencoMacchina());
    // The window tests' panel: a definition, a plain row, a decrease, a plain row.
    drive_.Scrivi("M/ARCH/P1.KN3", Sorgente({}, {RigaDefinizione("PROFILO ESTERNO"), RigaComando("liscio", "3", "10"),
                                                 RigaComando("calato        2", "4", "5", 'A', '5'),
                                                 RigaComando("liscio", "2", "20")}));
  }
  // The panel of `linea` as start-up opens it.
  model::Pannello& Apri(const std::string& linea = "C:\\M\\ARCH\\P1/320/1/30/3") {
    const editor::LineaComando l = editor::LineaComandoAvvio(linea, "C:\\PROG");
    model::Libreria& lib = model::LibreriaProgramma();
    const model::EsitoFunzioni ef = model::CaricaFunzioniMacchina(elenco_, lib, l.CartellaTelaio);
    EXPECT_TRUE(ef.Ok()) << ef.Messaggio;
    pannello_ = std::make_unique<model::Pannello>(lib, elenco_, l.Parametri, model::ModoPannello::Editor);
    EXPECT_TRUE(editor::ApriPannello(*pannello_, l).Letto);
    return *pannello_;
  }
  std::string Testo(int riga) const { return pannello_->Righe.Riga(riga).Testo(); }

  telaio::testing::DriveTemporanei drive_{"trameo-core"};
  model::ElencoFunzioni elenco_;
  std::unique_ptr<model::Pannello> pannello_;
};

using editor::LeggiLineaComando;
using editor::LineaComando;
using editor::LineaComandoPredefinita;

TEST_F(Avvio, CommandLineGivesFoldersAndMachineValues) {
  LineaComando l = LineaComandoPredefinita("C:\\PROG");
  LeggiLineaComando(" C:\\M\\ARCH\\P1/320/0/30/3", l);
  EXPECT_EQ(l.PannelloAperto, "P1");
  EXPECT_EQ(l.CartellaArchivio, "C:\\M\\ARCH");
  EXPECT_EQ(l.CartellaTelaio, "C:\\M");
  EXPECT_EQ(l.Parametri.FronturaStandard, 320);
  EXPECT_EQ(l.Parametri.LisciPrimaDopo, 0);
  EXPECT_EQ(l.Parametri.IngombroPettiniStandard, 30);
  EXPECT_EQ(l.Parametri.SimmetriaSimulatore, 3);

  // A panel in the machine folder itself (it holds the function list).
  l = LineaComandoPredefinita("C:\\PROG");
  LeggiLineaComando("C:\\M\\P 2/200/1/2x5/", l);
  EXPECT_EQ(l.PannelloAperto, "P 2");
  EXPECT_EQ(l.CartellaTelaio, "C:\\M");
  EXPECT_EQ(l.Parametri.FronturaStandard, 200);
  EXPECT_EQ(l.Parametri.IngombroPettiniStandard, 2);
  EXPECT_EQ(l.Parametri.SimmetriaSimulatore, 0);

  // A host path is taken on the host's root drive.
  l = LineaComandoPredefinita("C:\\PROG");
  LeggiLineaComando("/srv/macchina/ARCH/P9/300/1/25/1", l);
  EXPECT_EQ(l.CartellaArchivio, "Z:\\srv\\macchina\\ARCH");
  EXPECT_EQ(l.PannelloAperto, "P9");
  EXPECT_EQ(l.CartellaTelaio, "Z:\\srv\\macchina");
  EXPECT_EQ(l.Parametri.IngombroPettiniStandard, 25);
}

// A start's command line: the program's folder without one; a path ending in "\" names no
// panel and ends the start with its message.
TEST_F(Avvio, AStartsCommandLineAndOneThatNamesNoPanel) {
  const std::string senzaNome =
      "Il nome del pannello \xE8 vuoto: la linea di comando non nomina alcun pannello. "
      "Contattare l'assistenza tecnica.";
  struct Caso {
    const char* linea;
    const char* pannello;
    const char* archivio;
    bool senzaPannello;
  };
  const Caso casi[] = {
      {"", "NUOVO", "C:\\PROG", false},
      {"   ", "NUOVO", "C:\\PROG", false},
      {"C:\\M\\ARCH\\P1/320/1/30/3", "P1", "C:\\M\\ARCH", false},
      {"C:\\M\\ARCH\\/320/1/30/3", "", "C:\\M\\ARCH", true},
      {"C:\\M\\ARCH\\ /320/1/30/3", "", "C:\\M\\ARCH", true},
  };
  for (const Caso& c : casi) {
    const LineaComando l = editor::LineaComandoAvvio(c.linea, "C:\\PROG");
    EXPECT_EQ(l.PannelloAperto, c.pannello) << c.linea;
    EXPECT_EQ(l.CartellaArchivio, c.archivio) << c.linea;
    EXPECT_EQ(editor::MessaggioSenzaPannello(l), c.senzaPannello ? senzaNome : "") << c.linea;
  }
}

// A press on a row selects it; pressed again it is armed, and each repeat of the hold
// steps the field pressed five times.
TEST_F(Avvio, HoldingTheButtonRepeatsFiveStepsPerTick) {
  model::Pannello& p = Apri();
  constexpr int S = engine::kPulsanteSinistro;
  const editor::PressioneRiga prima = editor::PremiRiga(p, 3, false, std::nullopt, S);
  EXPECT_TRUE(prima.Selezionata);
  EXPECT_FALSE(prima.Armata);
  EXPECT_EQ(p.Righe.LineaSelezionata, 3);
  p.IndividuaColonna(18);
  EXPECT_TRUE(editor::PremiRiga(p, 3, false, std::nullopt, S).Armata);
  auto intervallo = [&] { return std::stoi(Testo(3).substr(17, 4)); };
  EXPECT_EQ(intervallo(), 2);
  EXPECT_TRUE(editor::RipetiClicRiga(p, S).empty());
  const int primo = intervallo();
  EXPECT_EQ(primo, 7);
  editor::RipetiClicRiga(p, S);
  const int dopo = intervallo();
  EXPECT_EQ(dopo, primo + 5);
  EXPECT_EQ((dopo - 2) % 5, 0);

  // A hold is a click only until its first repeat has stepped.
  editor::Tenuta t;
  EXPECT_EQ(t.Premi(S), editor::kPrimaRipetizione);
  EXPECT_TRUE(t.Clic());
  EXPECT_EQ(t.Ripetuta(), editor::kRipetizione);
  EXPECT_FALSE(t.Clic());
  t.Premi(engine::kPulsanteDestro);
  EXPECT_TRUE(t.Clic());
  EXPECT_EQ(t.Pulsante(), engine::kPulsanteDestro);
}

// A left press on the empty line inserts the chosen function there; the selection goes.
TEST_F(Avvio, InsertingFromTheCommandList) {
  model::Pannello& p = Apri();
  const int16_t liscio = elenco_.OrdineFunzioni[0];
  editor::PremiRiga(p, 2, false, std::nullopt, engine::kPulsanteSinistro);
  // Another button on the empty line only takes the selection away.
  editor::PressioneRiga e = editor::PremiRiga(p, 4, true, liscio, engine::kPulsanteDestro);
  EXPECT_EQ(e.Deselezionata, 2);
  EXPECT_FALSE(e.Inserisci);
  EXPECT_EQ(p.Righe.LineaSelezionata, -1);
  e = editor::PremiRiga(p, 4, true, liscio, engine::kPulsanteSinistro);
  ASSERT_TRUE(e.Inserisci);
  EXPECT_EQ(engine::InserisciFunzione(p, *e.Inserisci, 1), model::EsitoInserimento::Inserita);
  EXPECT_EQ(p.Righe.NumeroRighe, 5);
  EXPECT_EQ(Testo(4).substr(0, 6), "liscio");
  EXPECT_EQ(p.Righe.LineaSelezionata, -1);
}

// The grid's first row follows the scroll range of the help mode.
TEST_F(Avvio, GridScrollsWithinItsRange) {
  std::vector<std::string> righe = {RigaDefinizione("PROFILO ESTERNO")};
  for (int i = 1; i < 30; ++i) righe.push_back(RigaComando("liscio", std::to_string(i), "1"));
  drive_.Scrivi("M/ARCH/P30.KN3", Sorgente({}, righe));
  model::Pannello& p = Apri("C:\\M\\ARCH\\P30/320/1/30/3");
  EXPECT_EQ(p.Righe.MassimoScorrimento(1), 19);  // 30 rows, 12 lines in help mode 1
  p.Righe.PrimaLineaVisibile = 19;
  editor::LimitaPrimaLinea(p.Righe, 1);
  EXPECT_EQ(p.Righe.PrimaLineaVisibile, 19);
  // Help mode 2 shows 18 lines: the range cuts the first row in view.
  EXPECT_EQ(p.Righe.MassimoScorrimento(2), 13);
  editor::LimitaPrimaLinea(p.Righe, 2);
  EXPECT_EQ(p.Righe.PrimaLineaVisibile, 13);
}

// The exit asks only for a changed panel; Annulla stays, No goes, a save goes only when it
// wrote the panel.
TEST_F(Avvio, ExitAsksOnlyForAModifiedPanel) {
  EXPECT_TRUE(editor::ChiedeSalvataggio(true, true));
  EXPECT_FALSE(editor::ChiedeSalvataggio(true, false));
  EXPECT_FALSE(editor::ChiedeSalvataggio(false, true));
  EXPECT_EQ(editor::kDomandaUscita, "Il pannello \xE8 stato modificato. Si desidera salvare prima di uscire?");
  int salvataggi = 0;
  auto salva = [&](bool scritto) {
    return [&salvataggi, scritto] {
      ++salvataggi;
      return scritto;
    };
  };
  EXPECT_FALSE(editor::EsceDopo(editor::RispostaUscita::Annulla, salva(true)));
  EXPECT_TRUE(editor::EsceDopo(editor::RispostaUscita::NonSalvare, salva(true)));
  EXPECT_EQ(salvataggi, 0);
  EXPECT_FALSE(editor::EsceDopo(editor::RispostaUscita::Salva, salva(false)));  // the edits stay
  EXPECT_TRUE(editor::EsceDopo(editor::RispostaUscita::Salva, salva(true)));
  EXPECT_EQ(salvataggi, 2);
}

}  // namespace
}  // namespace editor::test
