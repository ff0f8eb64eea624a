// Save and compile: the file written and compiled by the library, the merged result, the
// result window's contents, a failed write and the TrameoSalva setting.
#include "engine/salva.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "ambiente.h"
#include "telaio/testing/montaggio.h"
#include "model/sorgente.h"
#include "platform/files.h"
#include "platform/ini.h"

namespace {

using engine::test::Definizione;
using engine::test::Linea;

std::string LeggiTutto(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The real library with a compile result chosen by the test.
class LibreriaCompilazioneFissa : public model::Libreria {
 public:
  LibreriaCompilazioneFissa(model::Libreria& vera, int32_t risultato) : vera_(vera), risultato_(risultato) {}
  IndiceFunzione CercaFunzione(std::string_view p, std::string* n) override { return vera_.CercaFunzione(p, n); }
  model::PosizioniParametri GetPosizioneParametri(IndiceFunzione i) override { return vera_.GetPosizioneParametri(i); }
  model::DefaultFunzione GetDefault(IndiceFunzione i) override { return vera_.GetDefault(i); }
  std::string Clicca(model::Clic q, IndiceFunzione i, std::string_view t) override { return vera_.Clicca(q, i, t); }
  void SimulaFunzione(IndiceFunzione i, DatiSimulazione* d) override { vera_.SimulaFunzione(i, d); }
  int32_t Compilazione(std::string_view percorso, std::string_view, std::string* listato) override {
    percorsi.emplace_back(percorso);
    *listato = "VELMISA v4.4\r\nriassunto\r\n";
    return risultato_;
  }
  std::vector<std::string> percorsi;

 private:
  model::Libreria& vera_;
  int32_t risultato_;
};

class SalvaTest : public ::testing::Test {
 protected:
  engine::test::Ambiente amb;
  std::unique_ptr<engine::Simulazione> sim = engine::CreaSimulazione();

  // A panel whose outer carriage reaches the bed width (a carriage warning).
  std::unique_ptr<model::Pannello> Pannello(model::Libreria* lib = nullptr) {
    auto p = amb.Pannello({Definizione(), Linea("liscio", "20", "1"), Linea("aumentazione  1", "4", "10"),
                           Linea("calato        1", "0", "2"), Linea("scollo        1", "2", "3"),
                           Linea("liscio", "10", "1")},
                          {}, lib);
    p->Testata.Tipo = "MA";
    p->Testata.Taglia = "44";
    p->Testata.Parte = "DAVANTI";
    p->Testata.Frontura = "100";
    p->Testata.CostinaDx = "90";
    p->Testata.Densita = "12";
    p->Testata.AltezzaBordo = "3,5";
    p->Testata.AghiCm = "5";
    p->Testata.RanghiCm = "10";
    p->Testata.Uscita = "1";
    p->Testata.Note1 = "prova di salvataggio";
    p->Righe.RighePannello[3].ImpostaColonna(17, '-');  // no Intervallo: the sign is blanked
    engine::AggiornaSimulazione(*p, *sim);
    return p;
  }

  // The panel file `nome` of `archivio` as start-up keeps it: the entry the look-up finds
  // (the name as given when none) and what stands there now.
  static engine::FileDelPannello File(std::string_view archivio, std::string_view nome) {
    engine::FileDelPannello f;
    const std::string percorso = model::FilePannello(archivio, nome);
    f.Percorso = plat::SpelledPath(percorso).value_or(percorso);
    f.Stato = plat::StateOfExact(f.Percorso);
    return f;
  }
  // A save of the file as just read: it asks nothing.
  engine::EsitoSalvataggio Salva(model::Pannello& p, std::string_view archivio, std::string_view nome, int16_t modo) {
    engine::FileDelPannello f = File(archivio, nome);
    return engine::SalvaPannello(p, *sim, f, "C:\\M", modo, [](std::string_view testo) {
      ADD_FAILURE() << "asked: " << testo;
      return false;
    });
  }
};

TEST_F(SalvaTest, FileOnDiskIsTheCompiledPanelAndTheResultIsMerged) {
  auto p = Pannello();
  ASSERT_EQ(sim->R.RisultatoSimulazione, engine::kCarroOltreFrontura);
  engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "PROVA", engine::kRapportoSoloErrori);
  EXPECT_TRUE(e.Scritto);
  EXPECT_FALSE(sim->PannelloModificato);
  EXPECT_EQ(e.Percorso, "C:\\M\\ARCH\\PROVA.KN3");
  EXPECT_EQ(p->Righe.Riga(3).Colonna(17), ' ');

  const std::string suDisco = amb.Leggi("M/ARCH/PROVA.KN3");
  // The panel as saved and compiled by the real library (rewritten when TELAIO_AGGIORNA_DATI is set).
  const std::filesystem::path golden = std::filesystem::path(ENGINE_TESTS_DIR) / "dati/PROVA.KN3";
  if (std::getenv("TELAIO_AGGIORNA_DATI") != nullptr) {
    std::ofstream(golden, std::ios::binary) << suDisco;
  }
  EXPECT_EQ(suDisco, LeggiTutto(golden));
  EXPECT_NE(suDisco.find('\x1A'), std::string::npos);  // compiled: header, 0x1A, code, source

  // The compile found no grave error: the carriage warning is reported in its place.
  EXPECT_NE(e.ListatoCompilazione.find("VELMISA v4.4"), std::string::npos);
  EXPECT_EQ(e.RisultatoCompilazione, engine::kCarroOltreFrontura);
  EXPECT_EQ(e.Rapporto, engine::ModoRapporto::Finestra);
  EXPECT_EQ(e.Finestra.ColoreLed, 65535);
  EXPECT_EQ(e.Finestra.Stato, "Il pannello contiene alcuni errori potenzialmente gravi");
  EXPECT_EQ(e.Finestra.Listato, e.ListatoCompilazione + "ATTENZIONE: carro esterno oltre la frontura.");
  EXPECT_TRUE(e.Finestra.Beep);

  // Saving again without changes gives the same file.
  Salva(*p, "C:\\M\\ARCH", "PROVA", engine::kRapportoSoloErrori);
  EXPECT_EQ(amb.Leggi("M/ARCH/PROVA.KN3"), suDisco);
}

TEST_F(SalvaTest, MergeAndReportTable) {
  struct Caso {
    int32_t compilazione;
    int16_t simulazione;  // carriage fault forced by the panel: 0 or -1
    int16_t modo;
    int32_t atteso;
    engine::ModoRapporto rapporto;
  };
  using engine::ModoRapporto;
  const Caso casi[] = {
      {0, 0, 0, 0, ModoRapporto::Fumetto},   {0, 0, 1, 0, ModoRapporto::Finestra},
      {0, 0, 2, 0, ModoRapporto::Nessuno},   {6, 0, 0, 6, ModoRapporto::Finestra},
      {0, -1, 0, -1, ModoRapporto::Finestra}, {6, -1, 0, -1, ModoRapporto::Finestra},
      {3, -1, 0, -1, ModoRapporto::Finestra}, {5, -1, 1, 5, ModoRapporto::Finestra},
      {5, 0, 0, 5, ModoRapporto::Finestra},   {7, -1, 0, 7, ModoRapporto::Finestra},
  };
  for (const Caso& c : casi) {
    LibreriaCompilazioneFissa lib(amb.Lib(), c.compilazione);
    auto p = Pannello(&lib);
    if (c.simulazione == 0) {
      p->Testata.Frontura = "320";
      engine::AggiornaSimulazione(*p, *sim);
    }
    ASSERT_EQ(sim->R.RisultatoSimulazione, c.simulazione);
    engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "UNO", c.modo);
    EXPECT_EQ(e.RisultatoCompilazione, c.atteso) << c.compilazione << " " << c.simulazione;
    EXPECT_EQ(e.Rapporto, c.rapporto) << c.compilazione << " " << c.simulazione << " " << c.modo;
    EXPECT_EQ(lib.percorsi, std::vector<std::string>({"C:\\M\\ARCH\\UNO.KN3"}));
  }
}

TEST_F(SalvaTest, ResultWindowContents) {
  struct Caso {
    int32_t risultato;
    int32_t led;
    const char* stato;
    const char* coda;  // appended to the listing
    bool beep;
  };
  const Caso casi[] = {
      {0, 65280, "Il pannello non contiene errori", "", false},
      {6, 65535, "Il pannello contiene alcuni errori non gravi", "", true},
      {5, 255, "Il pannello contiene alcuni errori gravi", "", true},
      {-1, 65535, "Il pannello contiene alcuni errori potenzialmente gravi", "ATTENZIONE: carro esterno oltre la frontura.", true},
      {-2, 65535, "Il pannello contiene alcuni errori potenzialmente gravi", "ATTENZIONE: carro interno arrivato a 0.", true},
      {-3, 65535, "Il pannello contiene alcuni errori potenzialmente gravi",
       "ATTENZIONE: carro esterno contro il carro interno.", true},
      {7, 255, "Il pannello compilato NON \xE8 stato scritto",
       "ATTENZIONE: il file contiene solo il sorgente, senza il pannello compilato.", true},
      {3, 255, "", "", true},
  };
  for (const Caso& c : casi) {
    engine::FinestraRisultato f = engine::DatiFinestraRisultato(c.risultato, "L\r\n");
    EXPECT_EQ(f.ColoreLed, c.led) << c.risultato;
    EXPECT_EQ(f.Stato, c.stato) << c.risultato;
    EXPECT_EQ(f.Listato, std::string("L\r\n") + c.coda) << c.risultato;
    EXPECT_EQ(f.Beep, c.beep) << c.risultato;
  }
}

TEST_F(SalvaTest, FailedWriteKeepsTheOldFileAndTheModifiedMark) {
  amb.Scrivi("M/ARCH/PROVA.Kn3", "vecchio pannello\r\n");
  LibreriaCompilazioneFissa lib(amb.Lib(), 0);
  auto p = Pannello(&lib);
  // The file system refuses every write past 16 bytes (as a full disk would).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit vecchio{};
  getrlimit(RLIMIT_FSIZE, &vecchio);
  rlimit piccolo = vecchio;
  piccolo.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
  engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "PROVA", 2);
  setrlimit(RLIMIT_FSIZE, &vecchio);

  EXPECT_FALSE(e.Scritto);
  EXPECT_TRUE(sim->PannelloModificato);
  EXPECT_EQ(amb.Leggi("M/ARCH/PROVA.Kn3"), "vecchio pannello\r\n");
  int file = 0;
  for (const auto& voce : std::filesystem::directory_iterator(amb.C("M/ARCH"))) file += voce.is_regular_file();
  EXPECT_EQ(file, 1);  // no temporary file left behind
  EXPECT_TRUE(lib.percorsi.empty());  // nothing compiled
  // Shown whatever the setting, red, with the reason.
  const std::string grande = "il file supera la dimensione che il disco ammette";
  EXPECT_EQ(e.Rapporto, engine::ModoRapporto::Finestra);
  EXPECT_EQ(e.Finestra.ColoreLed, 255);
  EXPECT_EQ(e.Finestra.Stato, std::string(engine::kStatoNonSalvato) + ": " + grande);
  EXPECT_NE(e.Finestra.Listato.find("C:\\M\\ARCH\\PROVA.Kn3\r\nMotivo: " + grande + ".\r\n"), std::string::npos);

  // An archive folder that can't exist: nothing created.
  e = Salva(*p, "Q:\\ARCH", "PROVA", 0);
  EXPECT_FALSE(e.Scritto);
  EXPECT_EQ(e.Finestra.Stato, std::string(engine::kStatoNonSalvato) + ": la cartella non esiste");

  // A panel without a name: refused, with the reason; no hidden ".KN3" appears.
  for (const char* nome : {"", "  "}) {
    e = Salva(*p, "C:\\M\\ARCH", nome, 0);
    EXPECT_FALSE(e.Scritto);
    EXPECT_EQ(e.Finestra.Stato, std::string(engine::kStatoNonSalvato) + ": il nome del pannello \xE8 vuoto");
    EXPECT_NE(e.Finestra.Listato.find("il nome del pannello \xE8 vuoto"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(amb.C("M/ARCH/.KN3")));
    EXPECT_TRUE(lib.percorsi.empty());
  }
}

// A read-only file, a read-only folder and a full disk, each for real: the save says which,
// in the status and after the file's name in the listing, and the file stays as it was.
TEST_F(SalvaTest, AFailedSaveSaysWhyForRealRefusals) {
  using telaio::testing::MontaggioPrivato;
  struct Caso {
    const char* nome;
    std::function<std::optional<MontaggioPrivato>()> prepara;  // nullopt: no mount needed
    const char* motivo;
  };
  const std::filesystem::path archivio = amb.C("M/ARCH");
  const Caso casi[] = {
      {"read-only file",
       [&]() -> std::optional<MontaggioPrivato> {
         std::filesystem::permissions(archivio / "PROVA.KN3", std::filesystem::perms::others_read |
                                                                  std::filesystem::perms::owner_read);
         return std::nullopt;
       },
       "il file \xE8 in sola lettura"},
      {"read-only folder", [&] { return std::optional(MontaggioPrivato::SolaLettura(archivio)); },
       "la cartella \xE8 in sola lettura"},
      {"full disk",
       [&] {
         auto m = std::optional(MontaggioPrivato::DiscoPiccolo(archivio, 4096));
         amb.Scrivi("M/ARCH/PROVA.KN3", "vecchio\r\n");  // the disk's one page
         return m;
       },
       "il disco \xE8 pieno"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    amb.Scrivi("M/ARCH/PROVA.KN3", "vecchio\r\n");
    std::optional<MontaggioPrivato> montaggio = k.prepara();
    if (montaggio && !montaggio->Montato()) GTEST_SKIP() << "no private mount here";
    auto p = Pannello();
    const engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "PROVA", 0);
    EXPECT_FALSE(e.Scritto);
    EXPECT_EQ(e.Finestra.Stato, std::string(engine::kStatoNonSalvato) + ": " + k.motivo);
    EXPECT_TRUE(e.Finestra.Listato.starts_with("ERRORE: impossibile scrivere il file C:\\M\\ARCH\\PROVA.KN3\r\nMotivo: " +
                                               std::string(k.motivo) + ".\r\n"))
        << e.Finestra.Listato;
    EXPECT_EQ(amb.Leggi("M/ARCH/PROVA.KN3"), "vecchio\r\n");
    montaggio.reset();
    std::filesystem::permissions(archivio / "PROVA.KN3", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
}

// The source is written but the compiled panel does not fit on the disk: the save says so
// and where, red, instead of reporting grave errors (or a carriage warning over it).
TEST_F(SalvaTest, ACompiledPanelThatCanNotBeWrittenIsSaidSo) {
  // One page: the source fits, the compiled file beside it no longer does.
  auto disco = telaio::testing::MontaggioPrivato::DiscoPiccolo(amb.C("M/ARCH"), 4096);
  if (!disco.Montato()) GTEST_SKIP() << "no private mount here";
  auto p = Pannello();
  ASSERT_EQ(sim->R.RisultatoSimulazione, engine::kCarroOltreFrontura);
  const engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "PROVA", 0);
  EXPECT_TRUE(e.Scritto);
  EXPECT_FALSE(sim->PannelloModificato);  // the source is on disk
  EXPECT_EQ(e.RisultatoCompilazione, 7);
  EXPECT_EQ(e.Rapporto, engine::ModoRapporto::Finestra);
  EXPECT_EQ(e.Finestra.ColoreLed, 255);
  EXPECT_EQ(e.Finestra.Stato, engine::kStatoCompilatoNonScritto);
  EXPECT_NE(e.Finestra.Listato.find("errore di scrittura del pannello compilato in C:\\M\\ARCH\\PROVA.KN3\r\n"
                                    "       motivo: il disco \xE8 pieno\r\n"),
            std::string::npos)
      << e.Finestra.Listato;
  EXPECT_EQ(e.Finestra.Listato.find("    0 errori gravi"), e.Finestra.Listato.find(" errori gravi") - 5);
  const std::string suDisco = amb.Leggi("M/ARCH/PROVA.KN3");
  EXPECT_TRUE(suDisco.starts_with("SORGENTE.KN3\r\n"));  // the source alone
  EXPECT_EQ(suDisco.find('\x1A'), std::string::npos);
  int file = 0;
  for (const auto& voce : std::filesystem::directory_iterator(amb.C("M/ARCH"))) file += voce.is_regular_file();
  EXPECT_EQ(file, 1);  // no temporary file left behind
}

// Two panels whose names differ only in letter case: the save writes the panel's own file
// and leaves the other untouched; a new panel's file is spelled ".KN3" as every panel's.
TEST_F(SalvaTest, ASaveWritesThePanelsOwnFileAndANewOneIsSpelledKN3) {
  amb.Scrivi("M/ARCH/ab.KN3", "pannello ab\r\n");
  amb.Scrivi("M/ARCH/AB.KN3", "pannello AB\r\n");
  LibreriaCompilazioneFissa lib(amb.Lib(), 0);
  auto p = Pannello(&lib);
  engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "ab", 2);
  ASSERT_TRUE(e.Scritto);
  EXPECT_EQ(e.Percorso, "C:\\M\\ARCH\\ab.KN3");
  EXPECT_NE(amb.Leggi("M/ARCH/ab.KN3").find("prova di salvataggio"), std::string::npos);
  EXPECT_EQ(amb.Leggi("M/ARCH/AB.KN3"), "pannello AB\r\n");
  EXPECT_EQ(lib.percorsi, std::vector<std::string>({"C:\\M\\ARCH\\ab.KN3"}));

  e = Salva(*p, "C:\\M\\ARCH", "Nuovo", 2);
  ASSERT_TRUE(e.Scritto);
  std::vector<std::string> nomi;
  for (const auto& voce : std::filesystem::directory_iterator(amb.C("M/ARCH"))) nomi.push_back(voce.path().filename());
  std::sort(nomi.begin(), nomi.end());
  EXPECT_EQ(nomi, std::vector<std::string>({"AB.KN3", "Nuovo.KN3", "ab.KN3"}));
}

TEST_F(SalvaTest, ASaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
  amb.Scrivi("ALTRO/PROVA.Kn3", "vecchio pannello\r\n");
  std::filesystem::create_directories(amb.C("M/ARCH"));
  std::filesystem::create_symlink("../../ALTRO/PROVA.Kn3", amb.C("M/ARCH/PROVA.Kn3"));
  auto p = Pannello();
  engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "PROVA", 2);
  EXPECT_TRUE(e.Scritto);
  EXPECT_TRUE(std::filesystem::is_symlink(amb.C("M/ARCH/PROVA.Kn3")));
  const std::string bersaglio = amb.Leggi("ALTRO/PROVA.Kn3");
  EXPECT_NE(bersaglio.find('\x1A'), std::string::npos);  // saved and compiled there
  EXPECT_NE(bersaglio.find("prova di salvataggio"), std::string::npos);
}

// The save replaces only what the editor read or last wrote: a file that another program
// changed, removed or made meanwhile, or one start-up did not read as the panel, is
// replaced (or made anew, as spelled) only after a Yes; No writes nothing and the file stays
// as it is, during the question too.  The twin whose name differs only by case is never
// touched.
TEST_F(SalvaTest, ASaveReplacesOnlyWhatItReadOrLastWroteAndAsksOtherwise) {
  const std::string gemello = "pannello gemello\r\n";
  struct Caso {
    const char* nome;
    bool presente;  // a file stood there when the editor opened the panel
    bool nonLetto;
    std::function<void()> cambia;  // what another program does while the panel is open
    const char* fatto;
    const char* domanda;
  };
  const Caso casi[] = {
      {"changed by another program", true, false, [&] { amb.Scrivi("M/ARCH/PROVA.KN3", "altro programma\r\n"); },
       "\xE8 stato modificato da un altro programma",
       "Il file PROVA.KN3 \xE8 stato modificato da un altro programma mentre il pannello era aperto: salvando, "
       "quelle modifiche andranno perse. Sostituire il file con questo pannello?"},
      {"removed by another program", true, false, [&] { std::filesystem::remove(amb.C("M/ARCH/PROVA.KN3")); },
       "non esiste pi\xF9",
       "Il file PROVA.KN3 non esiste pi\xF9: un altro programma lo ha spostato o eliminato mentre il pannello era "
       "aperto. Crearlo di nuovo con questo pannello?"},
      {"made by another program", false, false, [&] { amb.Scrivi("M/ARCH/PROVA.KN3", "altro programma\r\n"); },
       "\xE8 stato creato da un altro programma",
       "Il file PROVA.KN3 \xE8 stato creato da un altro programma mentre il pannello era aperto: salvando, il suo "
       "contenuto andr\xE0 perso. Sostituire il file con questo pannello?"},
      {"not read as the panel", true, true, [] {}, "non \xE8 stato letto come pannello",
       "Il file PROVA.KN3 non \xE8 stato letto come pannello: salvando, il suo contenuto andr\xE0 perso. "
       "Sostituire il file con questo pannello?"},
  };
  const std::filesystem::path file = amb.C("M/ARCH/PROVA.KN3");
  auto suDisco = [&]() -> std::optional<std::string> {
    if (!std::filesystem::exists(file)) return std::nullopt;
    return amb.Leggi("M/ARCH/PROVA.KN3");
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove(amb.C("M/ARCH/prova.kn3"));
    amb.Scrivi("M/ARCH/PROVA.KN3", "letto\r\n");
    if (!c.presente) std::filesystem::remove(file);
    engine::FileDelPannello f = File("C:\\M\\ARCH", "PROVA");
    ASSERT_EQ(f.Percorso, "C:\\M\\ARCH\\PROVA.KN3");
    amb.Scrivi("M/ARCH/prova.kn3", gemello);
    f.NonLetto = c.nonLetto;
    const engine::FileDelPannello aperto = f;
    auto p = Pannello();
    c.cambia();
    const std::optional<std::string> prima = suDisco();

    // No: nothing written, the panel stays modified, the result says why.
    std::vector<std::string> domande;
    auto risponde = [&](bool si) {
      return [&, si](std::string_view testo) {
        domande.emplace_back(testo);
        EXPECT_EQ(suDisco(), prima);  // untouched while the question is open
        EXPECT_EQ(amb.Leggi("M/ARCH/prova.kn3"), gemello);
        return si;
      };
    };
    sim->PannelloModificato = true;
    engine::EsitoSalvataggio e = engine::SalvaPannello(*p, *sim, f, "C:\\M", 2, risponde(false));
    EXPECT_EQ(domande, std::vector<std::string>{c.domanda});
    EXPECT_FALSE(e.Scritto);
    EXPECT_TRUE(e.Rinunciato);
    EXPECT_TRUE(sim->PannelloModificato);
    EXPECT_EQ(suDisco(), prima);
    EXPECT_EQ(f.Stato, aperto.Stato);
    EXPECT_EQ(f.NonLetto, aperto.NonLetto);
    EXPECT_EQ(e.Rapporto, engine::ModoRapporto::Finestra);
    EXPECT_EQ(e.Finestra.Stato, std::string(engine::kStatoNonSalvato) + ": il file PROVA.KN3 " + c.fatto);
    EXPECT_EQ(e.Finestra.ColoreLed, 255);

    // Yes: the panel, compiled, under the file's own spelling; the next save asks nothing.
    domande.clear();
    e = engine::SalvaPannello(*p, *sim, f, "C:\\M", 2, risponde(true));
    EXPECT_EQ(domande, std::vector<std::string>{c.domanda});
    EXPECT_TRUE(e.Scritto);
    EXPECT_FALSE(e.Rinunciato);
    EXPECT_FALSE(sim->PannelloModificato);
    const std::string scritto = suDisco().value_or("");
    EXPECT_NE(scritto.find('\x1A'), std::string::npos);
    EXPECT_NE(scritto.find("prova di salvataggio"), std::string::npos);
    EXPECT_EQ(f.Stato, plat::StateOfExact("C:\\M\\ARCH\\PROVA.KN3"));
    EXPECT_FALSE(f.NonLetto);
    domande.clear();
    EXPECT_TRUE(engine::SalvaPannello(*p, *sim, f, "C:\\M", 2, risponde(false)).Scritto);
    EXPECT_TRUE(domande.empty());
    EXPECT_EQ(amb.Leggi("M/ARCH/prova.kn3"), gemello);
  }

  // A Yes counts for the file as the question described it: changed again meanwhile, it is
  // asked about again, and No keeps the latest change.
  engine::FileDelPannello f = File("C:\\M\\ARCH", "PROVA");
  auto p = Pannello();
  amb.Scrivi("M/ARCH/PROVA.KN3", "prima modifica\r\n");
  int domande = 0;
  const engine::EsitoSalvataggio e = engine::SalvaPannello(*p, *sim, f, "C:\\M", 2, [&](std::string_view testo) {
    EXPECT_TRUE(testo.starts_with("Il file PROVA.KN3 \xE8 stato modificato da un altro programma"));
    if (++domande == 1) amb.Scrivi("M/ARCH/PROVA.KN3", "seconda modifica\r\n");
    return domande == 1;
  });
  EXPECT_EQ(domande, 2);
  EXPECT_FALSE(e.Scritto);
  EXPECT_EQ(amb.Leggi("M/ARCH/PROVA.KN3"), "seconda modifica\r\n");
}

TEST_F(SalvaTest, TrameoSalvaIsWrittenOnlyWhenChanged) {
  const std::string sav = "C:\\M\\Ordimo.sav";
  EXPECT_EQ(engine::ChiudiFinestraRisultato(true, 1, "C:\\M"), 0);
  EXPECT_EQ(plat::GetProfileString("Parametri", "TrameoSalva", "x", sav), "0");
  amb.Scrivi("M/Ordimo.sav", "[Parametri]\r\nTrameoSalva=vecchio\r\n");
  EXPECT_EQ(engine::ChiudiFinestraRisultato(true, 0, "C:\\M"), 0);  // unchanged: not written
  EXPECT_EQ(plat::GetProfileString("Parametri", "TrameoSalva", "x", sav), "vecchio");
  EXPECT_EQ(engine::ChiudiFinestraRisultato(false, 0, "C:\\M"), 1);
  EXPECT_EQ(plat::GetProfileString("Parametri", "TrameoSalva", "x", sav), "1");
}

// Both sides narrowed to 0 or below: the warning has a line for each, the right side's
// first, each with the width and the course of its first such row; a grave compile error
// still wins over it.
TEST_F(SalvaTest, AWidthAtZeroOrBelowIsWarnedForEachSide) {
  auto p = amb.Pannello({Definizione(), Linea("liscio", "20", "1"), Linea("calato        1", "1", "16"),
                         Definizione("LATO SINISTRO"), Linea("calato        1", "1", "10"),
                         Linea("liscio", "2", "1")});
  p->Testata.CostinaDx = "10";
  p->Testata.CostinaSx = "10";
  engine::AggiornaSimulazione(*p, *sim);
  ASSERT_EQ(sim->R.RisultatoSimulazione, engine::kLarghezzaNulla);
  const engine::FinestraRisultato f = engine::DatiFinestraRisultato(engine::kLarghezzaNulla, "L\r\n", &sim->R);
  EXPECT_EQ(f.ColoreLed, 65535);
  EXPECT_EQ(f.Stato, "Il pannello contiene alcuni errori potenzialmente gravi");
  EXPECT_EQ(f.Listato,
            "L\r\nATTENZIONE: larghezza del lato destro arrivata a -6 al rango 36.\r\n"
            "ATTENZIONE: larghezza del lato sinistro arrivata a 0 al rango 10.");
  EXPECT_TRUE(f.Beep);

  for (const int32_t compilazione : {0, 6, 5}) {
    LibreriaCompilazioneFissa lib(amb.Lib(), compilazione);
    p = amb.Pannello({Definizione(), Linea("calato        1", "1", "16")}, {}, &lib);
    p->Testata.CostinaDx = "10";
    engine::AggiornaSimulazione(*p, *sim);
    const engine::EsitoSalvataggio e = Salva(*p, "C:\\M\\ARCH", "UNO", 0);
    EXPECT_EQ(e.RisultatoCompilazione, compilazione == 5 ? 5 : engine::kLarghezzaNulla) << compilazione;
  }
}

}  // namespace
